#include "base/paths.h"
#include "model/script_caller.h"
#include "tests/support/cursor_file.h"
#include "tests/support/dll_test.h"

#include <algorithm>
#include <string>

namespace orvik {
namespace {

using namespace standin;
using ScriptFunctions = DllTest;
using namespace std::string_literals;

TEST_F(ScriptFunctions, EachIsRegisteredUnderThreeKeys)
{
    StartExtension();
    const std::vector<std::string> keys = host.registrations.Keys();
    // The prefixes cannot be confused: "API_" has an underscore where "APIdef_" and "APIvararg_"
    // have a letter.
    const auto count = [&](std::string_view prefix) {
        return std::ranges::count_if(keys, [&](const std::string& key) {
            return key.starts_with(prefix) && key.find("Orvik_") != std::string::npos;
        });
    };
    EXPECT_EQ(count("API_"), 10);
    EXPECT_EQ(count("APIdef_"), 10);
    EXPECT_EQ(count("APIvararg_"), 10);

    const auto* definition =
        static_cast<const char*>(host.registrations.Find("APIdef_Orvik_Window_GetForeground"));
    ASSERT_NE(definition, nullptr);
    // The description is a run of zero-terminated fields: result type, argument types, argument
    // names, help. This function takes no arguments, so two empty fields stand between the type
    // and the help text, which makes three zeros in a row.
    const std::string expected = "void*\0\0\0Get Foreground Win\0"s;
    // The length is given explicitly, as a plain C string would end at the first zero and compare
    // just "void*".
    EXPECT_EQ(std::string(definition, expected.size()), expected);
}

TEST_F(ScriptFunctions, ARefusedExportIsReportedAndLoadingGoesOn)
{
    host.registrations.Refuse("APIdef_Orvik_RazorEditToAllTracks");
    // Loading still answers 1 for success; the refusal shows up in a message box instead.
    EXPECT_EQ(LoadExtension(), 1);

    ASSERT_EQ(host.boxes.Shown().size(), 1U);
    EXPECT_EQ(host.boxes.Shown()[0].title, "Orvik extension error");
    EXPECT_EQ(host.boxes.Shown()[0].text, "Could not register Exported Funcs");
    // The walk ends with the function that was refused; the table was registered before it.
    EXPECT_NE(host.registrations.Find("APIvararg_Orvik_RazorEditToAllTracks"), nullptr);
    // This export comes after the refused one, so none of its keys was offered.
    EXPECT_EQ(host.registrations.Find("API_Orvik_DeleteGhostEnv"), nullptr);
    EXPECT_NE(host.registrations.Find("APIvararg_Orvik_Window_GetForeground"), nullptr);
}

TEST_F(ScriptFunctions, WindowsAndCursorsComeFromWindows)
{
    StartExtension();
    EXPECT_EQ(CallScript<void*>("Orvik_Window_GetParent", static_cast<void*>(ArrangeView())),
              static_cast<void*>(MainWindow()));
    EXPECT_EQ(CallScript<void*>("Orvik_Window_GetParent", ScriptValue{}), nullptr);
    SetFocus(ArrangeView());
    EXPECT_EQ(CallScript<void*>("Orvik_Window_GetFocus"), static_cast<void*>(ArrangeView()));
    EXPECT_EQ(CallScript<void*>("Orvik_Window_GetForeground"),
              static_cast<void*>(GetForegroundWindow()));

    // 32512 is the number behind IDC_ARROW, so both ways must lead to the same shared system
    // cursor.
    void* arrow = CallScript<void*>("Orvik_Mouse_LoadCursor", 32512);
    EXPECT_EQ(arrow, static_cast<void*>(LoadCursorW(nullptr, IDC_ARROW)));
    EXPECT_EQ(CallScript<void*>("Orvik_Mouse_LoadCursor", 31999), nullptr);
    // The number decides where the cursor is looked for; its low 16 bits name it there.
    EXPECT_EQ(CallScript<void*>("Orvik_Mouse_LoadCursor", 32512 + 65536), arrow);
    // This is -33024. Its low 16 bits are again 32512, but the whole number is negative, and so
    // the arrow is not found.
    EXPECT_EQ(CallScript<void*>("Orvik_Mouse_LoadCursor", 32512 - 65536), nullptr);
    CallScript("Orvik_Mouse_SetCursor", arrow);
    EXPECT_EQ(static_cast<void*>(GetCursor()), arrow);
}

TEST_F(ScriptFunctions, ACursorFileIsLoadedOncePerPath)
{
    StartExtension();
    const std::string path = PathToUtf8(WriteResourceFile("Cursors/black.cur", MakeCursorFile()));

    void* first = CallScript<void*>("Orvik_Mouse_LoadCursorFromFile", path);
    ASSERT_NE(first, nullptr);
    // Without the last argument, or with false, the cursor already loaded for the path is
    // returned. True loads the file anew, and that cursor then takes the place of the old one for
    // later calls.
    EXPECT_EQ(CallScript<void*>("Orvik_Mouse_LoadCursorFromFile", path, false), first);
    void* again = CallScript<void*>("Orvik_Mouse_LoadCursorFromFile", path, true);
    EXPECT_NE(again, first);
    EXPECT_EQ(CallScript<void*>("Orvik_Mouse_LoadCursorFromFile", path), again);

    EXPECT_EQ(CallScript<void*>("Orvik_Mouse_LoadCursorFromFile", ScriptValue{}), nullptr);
    EXPECT_EQ(CallScript<void*>("Orvik_Mouse_LoadCursorFromFile", path + ".missing"), nullptr);
    // These two bytes are not valid UTF-8, so they cannot be turned into a path; the answer is
    // null, as for a missing file.
    EXPECT_EQ(CallScript<void*>("Orvik_Mouse_LoadCursorFromFile", "\xff\xfe"s), nullptr);
}

TEST_F(ScriptFunctions, AnEffectMovesDownItsChain)
{
    Track& track = AddTrack(project());
    for (const char* name : {"JS: A", "JS: B"})
        AddEffect(track, name);
    StartExtension();

    // A null track is answered with false and does not disturb the chain.
    EXPECT_FALSE(CallScript<bool>("Orvik_MoveDeleteFX", ScriptValue{}, 0, 1));
    EXPECT_TRUE(CallScript<bool>("Orvik_MoveDeleteFX", static_cast<void*>(track.Handle()), 0, 1));
    ASSERT_EQ(track.effects.effects.size(), 2U);
    // Moving the effect from position 0 to 1 puts B first, and both effects are still there.
    EXPECT_EQ(track.effects.effects.front()->name, "JS: B");
}

TEST_F(ScriptFunctions, TooltipsTakeNullsAndDropExpiredLabels)
{
    StartExtension();
    // The null start time reads as 0 and the null text is accepted, so this label covers 0 to 3 s.
    EXPECT_TRUE(CallScript<bool>("Orvik_ShowTooltips", ScriptValue{}, 3.0, 0, 40, ScriptValue{}));
    host.clock.Advance(2.5);
    EXPECT_TRUE(CallScript<bool>("Orvik_ShowTooltips", 4.0, 4.0, 0, 40, "late"));
    // Paints at once, since the pixels are read straight afterwards.
    RedrawWindow(ArrangeView(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    // Both samples are taken 10 pixels left of a label's middle. From 0 to 3 s the middle is 1.5
    // s, at x 150; the second label starts and ends at 4 s, at x 400. That is 100 pixels to the
    // second.
    const Rect view = host.layout.ClientBounds();
    // The first label, from 0 to 3 s, expired before the second came, and is not drawn with it.
    EXPECT_NE(PixelAt({view.x + 150 - 10, view.y + 13}), RGB(0x12, 0x12, 0x12));
    EXPECT_EQ(PixelAt({view.x + 400 - 10, view.y + 13}), RGB(0x12, 0x12, 0x12));
}

TEST_F(ScriptFunctions, RazorAreasReachEveryTrackAndGhostEnvelopesGo)
{
    Track& first = AddTrack(project(), "A");
    Track& second = AddTrack(project(), "B");
    Envelope& ghost = AddEnvelope(second, "<PANENV2", {{1.0, 0.2}});
    // A ghost is an envelope that is inactive yet still visible.
    ghost.active = false, ghost.visible = true, ghost.Changed();
    Send& send = AddSend(first, second);
    Envelope& sendGhost = AddEnvelope(send, "<VOLENV", {{1.0, 0.5}});
    sendGhost.active = false, sendGhost.visible = true, sendGhost.Changed();
    StartExtension();

    // With no razor area anywhere there is nothing to spread, and the call leaves the tracks
    // alone.
    CallScript("Orvik_RazorEditToAllTracks");
    EXPECT_TRUE(second.razorAreas.empty());

    AddRazorArea(first, 1.0, 2.0);
    CallScript("Orvik_RazorEditToAllTracks");
    EXPECT_EQ(second.razorAreas.size(), 1U);

    CallScript("Orvik_DeleteGhostEnv");
    EXPECT_TRUE(second.PresentEnvelopes().empty());
    // The envelope may have vanished from the send or merely have stopped being present; either
    // counts as deleted.
    const Envelope* sent = first.sends.at(0)->EnvelopeFor("<VOLENV");
    EXPECT_TRUE(!sent || !sent->IsPresent()) << "a send's ghost lies with the receiving track";
    EXPECT_THAT(project().undo.Descriptions(), testing::Contains("DeleteGhostEnv"));
}

} // namespace
} // namespace orvik
