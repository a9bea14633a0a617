/*
 * Checks what the extension does to windows that belong to the host: it turns a keyboard toggle
 * off while a search field has the focus, closes start-up dialogs when a saved setting asks for
 * it, and supplies a font from its own resources. The first two happen at start-up or on a tick,
 * so the tests arrange focus and windows first, then tick, then look.
 */
#include "core/host/embedded_font.h"
#include "core/plugin_record.h"
#include "platform/win32/device_context.h"
#include "platform/win32/subclass.h"
#include "tests/support/dll_test.h"
#include "tests/support/plain_windows.h"

namespace orvik {
namespace {

using standin::MakePopupWindow;

constexpr int kKeysToVirtualKeyboard = 40637;

class HostWindowStepsTest : public standin::DllTest {
protected:
    // Both callers set this before StartExtension.
    void AskToCloseDialogs() { host.extensionState.Set("Orvik_extension", "g_winclose", "1"); }
};

TEST_F(HostWindowStepsTest, TypingInTheMediaExplorerDoesNotPlayTheVirtualKeyboard)
{
    StartExtension();
    // The inner edit of its search box.
    const HWND searchField =
        GetDlgItem(GetDlgItem(standin::WindowTitled("Media Explorer"), 1015), 1001);
    ASSERT_TRUE(searchField);
    // The field comes first and last, so the toggle is seen to go off, on and off again.
    for (const HWND focus : {searchField, ArrangeView(), searchField}) {
        SetFocus(focus);
        Tick();
        EXPECT_EQ(IsOn(kKeysToVirtualKeyboard), focus != searchField);
    }

    // A render turns the toggle off even though the focus is on the arrange view.
    host.Projects().rendering = project().Handle();
    SetFocus(ArrangeView());
    Tick();
    EXPECT_FALSE(IsOn(kKeysToVirtualKeyboard));
    host.Projects().rendering = nullptr;
    Tick();
    EXPECT_TRUE(IsOn(kKeysToVirtualKeyboard));

    RunCommand(kKeysToVirtualKeyboard);
    Tick();
    EXPECT_FALSE(IsOn(kKeysToVirtualKeyboard)) << "The user's choice holds until the focus moves";
}

TEST_F(HostWindowStepsTest, StartupDialogsAreClosedOnlyWhenTheUserAskedForIt)
{
    for (const bool asked : {false, true}) {
        if (asked) {
            AskToCloseDialogs();
            RestartHost();
        }
        const HWND about = MakePopupWindow(MainWindow(), "About REAPER v7.14");
        // Enables the main window on IDCANCEL, as a modal box does when it closes, so the enabled
        // state tells whether the warning was cancelled.
        const Subclass warning{MakePopupWindow(MainWindow(), "REAPER Warning"), "test",
                               [this](WindowMessage& message) {
                                   if (message.id == WM_COMMAND && message.wParam == IDCANCEL)
                                       EnableWindow(MainWindow(), TRUE);
                                   return message.Forward();
                               }};
        EnableWindow(MainWindow(), FALSE);
        StartExtension();
        EXPECT_EQ(IsWindowEnabled(MainWindow()) != FALSE, asked);

        EnableWindow(MainWindow(), TRUE);
        Tick();
        EXPECT_EQ(IsWindow(about) == FALSE, asked);
    }
}

TEST_F(HostWindowStepsTest, AProjectNamedLikeTheAboutWindowDoesNotCostTheMainWindow)
{
    AskToCloseDialogs();
    // Contains "about Reaper", which a loose search for the dialog's title would match.
    SetWindowTextW(MainWindow(), L"A song about Reaper - REAPER");
    StartExtension();
    EXPECT_TRUE(IsWindow(MainWindow()));
}

TEST_F(HostWindowStepsTest, TheDisplayFontIsTheOneInTheLibrary)
{
    StartExtension();
    // The font code called below is linked into the test, so it has to be pointed at the library
    // that holds the resource.
    g_ModuleInstance = GetModuleHandleW(L"reaper_orvik.dll");
    host.theme.layoutScale = 384;
    ASSERT_TRUE(RegisterEmbeddedFont());

    const UniqueHandle<HFONT> font = CreateDisplayFont();
    const WindowContext screen{nullptr};
    const ScopedSelection selection{screen.Get(), font.get()};
    char face[LF_FACESIZE]{};
    GetTextFaceA(screen.Get(), LF_FACESIZE, face);
    EXPECT_STREQ(face, kEmbeddedFontFace);
    // With no table and no buffer GetFontData returns the size of the whole font, which tells the
    // embedded font from an installed one of the same name.
    EXPECT_EQ(GetFontData(screen.Get(), 0, 0, nullptr, 0),
              SizeofResource(g_ModuleInstance,
                             FindResourceW(g_ModuleInstance, MAKEINTRESOURCEW(104), RT_FONT)));
    LOGFONTW description{};
    GetObjectW(font.get(), sizeof description, &description);
    EXPECT_EQ(description.lfHeight, 21);
}

} // namespace
} // namespace orvik
