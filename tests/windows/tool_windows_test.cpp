#include "tests/support/dll_test.h"

#include <algorithm>

namespace standin {
namespace {

constexpr const char* kSettings = "Orvik Config Settings";
constexpr const char* kSection = "Orvik_extension";

struct ToolWindowsTest : DllTest {
    ToolWindowsTest() { StartExtension(); }

    static HWND EditIn(std::string_view title)
    {
        return FindWindowExW(WindowTitled(title), nullptr, L"EDIT", nullptr);
    }

    void LoseFocus()
    {
        SetFocus(ArrangeView());
        Settle();
    }
};

TEST_F(ToolWindowsTest, SettingsAreStoredAsTheyAreClicked)
{
    ChooseFromExtensionsMenu(kSettings);
    EXPECT_EQ(std::ranges::count(frame().OpenExtensionsMenu(), kSettings, &MenuEntry::path), 1);
    EXPECT_EQ(BoundsOf(WindowTitled(kSettings)).width, 415);
    EXPECT_EQ(BoundsOf(WindowTitled(kSettings)).height, 570);
    SaveScreenshot("settings", WindowTitled(kSettings));

    Click(WindowTitled("Adaptive Grid"));
    EXPECT_EQ(host.extensionState.Get(kSection, "g_AutoGrid"), "0");
    Click(WindowTitled("Adaptive Grid"));
    EXPECT_FALSE(host.extensionState.Find(kSection, "g_AutoGrid"));

    const std::pair<const wchar_t*, const char*> indices[] = {
        {L"007", "007"}, {L"12", "1"}, {L"x", "1"}};
    for (const auto& [typed, stored] : indices) {
        SetWindowTextW(EditIn(kSettings), typed);
        EXPECT_EQ(host.extensionState.Get(kSection, "AutoMuteMasterHardwareIndex"), stored);
    }

    Click(WindowTitled("Mute Monitors At Rec"));
    Restart();
    RunAction("ORVIK_SETTING");
    EXPECT_EQ(SendMessageW(WindowTitled("Mute Monitors At Rec"), BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_FALSE(IsOn("ORVIK_SETTING"));
}

TEST_F(ToolWindowsTest, EscapeHidesTheSettingsAndChangesNone)
{
    RunAction("ORVIK_SETTING");
    SetFocus(WindowTitled("Live Behavior"));
    TapKey(VK_ESCAPE);
    EXPECT_FALSE(IsWindowVisible(WindowTitled(kSettings)));
    EXPECT_FALSE(host.extensionState.Find(kSection, "g_LiveBehavior"));
}

TEST_F(ToolWindowsTest, RenamingNamesTheSelectedTakesThatAreStillThere)
{
    RunAction("ORVIK_REN_IT");
    EXPECT_FALSE(WindowTitled("Rename Items"));

    Track& track = AddTrack(project());
    Item* items[] = {&AddAudioItem(track, 0, 0.2), &AddEmptyItem(track, 1, 1),
                     &AddAudioItem(track, 2, 1), &AddAudioItem(track, 3, 1)};
    for (Item* item : items)
        item->Select();
    const Item& unselected = AddAudioItem(track, 4, 1);
    RunAction("ORVIK_REN_IT");
    EXPECT_EQ(std::ranges::count(AllWindows(), "Rename Items", TextOf), 1);

    constexpr const char* kName = "Refräng, far wider than its item";
    TypeText(kName);
    track.RemoveItem(*items[3]);
    LoseFocus();

    EXPECT_EQ(items[0]->ActiveTake()->name, kName);
    EXPECT_EQ(items[2]->ActiveTake()->name, kName);
    EXPECT_NE(unselected.ActiveTake()->name, kName);
    EXPECT_FALSE(WindowTitled("Rename Items"));
}

TEST_F(ToolWindowsTest, LongNotesSurviveAndADeletedTrackIsLeftAlone)
{
    Track& track = AddTrack(project());
    std::string note;
    while (note.size() < 5000)
        note += "Sång €";
    reaper::GetSetMediaTrackInfo_String(track.Handle(), "P_EXT:QV_NT", note.data(), true);
    const auto stored = [&] {
        return std::string{static_cast<char*>(
            reaper::GetSetMediaTrackInfo(track.Handle(), "P_EXT:QV_NT", nullptr))};
    };

    RunAction("ORVIK_TR_NOTES");
    SaveScreenshot("track_notes", WindowTitled("Track Notes"));
    LoseFocus();
    EXPECT_EQ(stored(), note);

    SetWindowTextW(EditIn("Track Notes"), L"Retake");
    EXPECT_EQ(stored(), "Retake");
    project().RemoveTrack(track);
    SetWindowTextW(EditIn("Track Notes"), L"Too late");
    SendMessageW(WindowTitled("Track Notes"), WM_CLOSE, 0, 0);
    EXPECT_FALSE(WindowTitled("Track Notes"));
}

TEST_F(ToolWindowsTest, AToolbarBecomesAMenuThatFollowsTogglesAndTheSelection)
{
    WriteResourceFile("reaper-menu.ini", "[Floating toolbar 2]\r\n"
                                         "item_0=40070 Points follow\r\n"
                                         "item_1=-1\r\n"
                                         "item_2=_RS1a2b Tagged script\r\n"
                                         "item_3=99999999999\r\n"
                                         "item_4=_EXAMPLE_ACTION_02 Växla\r\n"
                                         "item_6=40001 After a gap\r\n");
    WriteResourceFile("reaper-kb.ini", "SCR 4 0 RS1a2b \"Custom: tagged.lua\" tagged.lua\r\n");
    WriteResourceFile("Scripts/tagged.lua", "-- _MwIs _MwTs\n");
    Track& track = AddTrack(project());
    AddAudioItem(track, 0, 1).Select();

    menus().Choose("Växla");
    RunAction("ORVIK_OPEN_T2_AS_MENU");
    EXPECT_TRUE(IsOn("EXAMPLE_ACTION_02"));
    const std::vector<MenuEntry> menu = menus().Shown().back();
    ASSERT_EQ(menu.size(), 5U);
    EXPECT_TRUE(menu[0].checked);
    EXPECT_EQ(menu[1].path, "-");
    EXPECT_FALSE(menu[2].enabled);

    track.Select();
    host.commands.ClearLog();
    menus().Choose("99999999999");
    RunAction("ORVIK_OPEN_T2_AS_MENU");
    EXPECT_TRUE(menus().Shown().back()[2].enabled);
    EXPECT_THAT(host.commands.Log(), testing::IsEmpty());

    RunAction("ORVIK_OPEN_T3_AS_MENU");
    EXPECT_EQ(menus().Shown().size(), 2U);
}

} // namespace
} // namespace standin
