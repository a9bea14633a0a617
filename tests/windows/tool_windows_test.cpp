/*
 * Runs the extension in a test host and checks its settings, notes and rename windows and the
 * toolbars it shows as menus. Tests start things as a user does, by action, menu or click, and
 * look for the outcome in windows found by title, stored extension state, item names, the command
 * log and the menus shown. Toolbar tests write the ini files and scripts first and then run the
 * action that shows them. The layout check measures each control's text in the control's own font
 * and compares it with the control's size and place.
 */
#include "base/text.h"
#include "model/midi_editors.h"
#include "tests/support/dll_test.h"

#include <fmt/format.h>

#include <algorithm>

namespace standin {
namespace {

constexpr const char* kSettings = "Orvik Config Settings";
constexpr const char* kSection = "Orvik_extension";

struct ToolWindowsTest : DllTest {
    ToolWindowsTest() { StartExtension(); }

    static HWND EditIn(std::string_view title)
    {
        // The titled window has to exist: with a null parent FindWindowExW searches the top-level
        // windows instead.
        return FindWindowExW(WindowTitled(title), nullptr, L"EDIT", nullptr);
    }

    void LoseFocus()
    {
        // The rename window applies its text when the focus leaves it, so the focus is moved
        // elsewhere.
        SetFocus(ArrangeView());
        Settle();
    }
};

std::wstring ClassOf(HWND window)
{
    wchar_t name[32]{};
    GetClassNameW(window, name, std::size(name));
    return name;
}

bool IsGroupBox(HWND control)
{
    // The button type is a number in the low style bits, not a set of flags, so it is masked and
    // compared. BS_GROUPBOX is 7, and testing its bits alone would also match a check box, 2.
    return ClassOf(control) == L"Button" &&
           (GetWindowLongW(control, GWL_STYLE) & BS_TYPEMASK) == BS_GROUPBOX;
}

struct TextExtent {
    int width = 0;
    int height = 0;
    /// Where the baseline lies.
    int ascent = 0;
};

/// Of the control's text in its font; a check box's mark and gap count as text.
TextExtent TextExtentOf(HWND control)
{
    // The buffer has room for the terminator, and the resize to the copied length cuts it off
    // again so that it is not measured.
    std::wstring text(GetWindowTextLengthW(control) + 1, L'\0');
    text.resize(GetWindowTextW(control, text.data(), static_cast<int>(text.size())));
    HDC context = GetDC(control);
    // A fresh device context holds the system font, which would give the wrong extent for a
    // control with another one. The old font goes back before the context is released.
    const HGDIOBJ old =
        SelectObject(context, reinterpret_cast<HGDIOBJ>(SendMessageW(control, WM_GETFONT, 0, 0)));
    TEXTMETRICW metrics{};
    GetTextMetricsW(context, &metrics);
    SIZE extent{};
    GetTextExtentPoint32W(context, text.c_str(), static_cast<int>(text.size()), &extent);
    SelectObject(context, old);
    ReleaseDC(control, context);
    // Push buttons get this addition too, for which it amounts to a margin.
    if (ClassOf(control) == L"Button" && !IsGroupBox(control))
        extent.cx += GetSystemMetrics(SM_CXMENUCHECK) + metrics.tmAveCharWidth;
    return {extent.cx, metrics.tmHeight, metrics.tmAscent};
}

bool Overlap(Rect a, Rect b)
{
    // Strict comparisons let neighbours share an edge: a control from 0 to 10 does not overlap one
    // that starts at 10.
    return a.x < b.Right() && b.x < a.Right() && a.y < b.Bottom() && b.y < a.Bottom();
}

bool Inside(Rect inner, Rect outer)
{
    return inner.x >= outer.x && inner.Right() <= outer.Right() && inner.y >= outer.y &&
           inner.Bottom() <= outer.Bottom();
}

/// Every control shows all of its text, lies on the window, and meets another only inside a group
/// box's frame. An edit scrolls sideways, and one shorter than its font still shows digits whole.
void ExpectTidyLayout(HWND window)
{
    SCOPED_TRACE(TextOf(window));
    const Point origin = ToScreen(window, {0, 0});
    // In screen coordinates, like the bounds it is compared with.
    const Rect client{origin.x, origin.y, ClientAreaOf(window).width, ClientAreaOf(window).height};
    std::vector<HWND> groups;
    std::vector<HWND> others;
    for (HWND control = GetWindow(window, GW_CHILD); control;
         control = GetWindow(control, GW_HWNDNEXT))
        (IsGroupBox(control) ? groups : others).push_back(control);

    for (const HWND control : others) {
        const std::string text = TextOf(control);
        const Rect bounds = BoundsOf(control);
        RECT inner{};
        GetClientRect(control, &inner);
        const TextExtent needed = TextExtentOf(control);
        // Digits have no descenders, so the height above the baseline is enough for them.
        if (ClassOf(control) == L"Edit") {
            EXPECT_LE(orvik::IsAllDigits(text) ? needed.ascent : needed.height, inner.bottom)
                << text;
        } else {
            EXPECT_LE(needed.width, inner.right) << text;
            EXPECT_LE(needed.height, inner.bottom) << text;
        }
        EXPECT_TRUE(Inside(bounds, client)) << text;
        for (const HWND other : others)
            EXPECT_TRUE(other == control || !Overlap(bounds, BoundsOf(other)))
                << text << " / " << TextOf(other);
        for (const HWND group : groups) {
            Rect frame = BoundsOf(group);
            // The usable frame starts below the caption and stays 2 pixels off the other borders.
            // A box at y 100, 80 high with a 16 pixel caption, leaves 116 to 178.
            frame = {frame.x + 2, frame.y + TextExtentOf(group).height, frame.width - 4,
                     frame.height - TextExtentOf(group).height - 2};
            EXPECT_TRUE(!Overlap(bounds, BoundsOf(group)) || Inside(bounds, frame))
                << text << " in " << TextOf(group);
        }
    }
    for (const HWND group : groups)
        EXPECT_LE(TextExtentOf(group).width, BoundsOf(group).width) << TextOf(group);
}

TEST_F(ToolWindowsTest, EveryWindowShowsAllItsTextAtTheScreensResolution)
{
    // A guess: the host's interface scale follows the screen's.
    HDC screen = GetDC(nullptr);
    const int dotsPerInch = GetDeviceCaps(screen, LOGPIXELSX);
    ReleaseDC(nullptr, screen);
    // Multiplied before dividing, since 144 / 96 in whole numbers is 1 rather than 1.5.
    host.theme.layoutScale = dotsPerInch * Theme::kUnitScale / 96;
    const std::string suffix = "_" + std::to_string(dotsPerInch) + "dpi";
    Track& track = AddTrack(project());
    reaper::GetSetMediaTrackInfo_String(track.Handle(), "P_EXT:QV_NT", std::string{"Sång"}.data(),
                                        true);
    // Rename Items does not open without a selected item.
    AddAudioItem(track, 1.0, 0.5).Select();

    RunAction("ORVIK_SETTING");
    RunAction("ORVIK_TR_NOTES");
    RunAction("ORVIK_REN_IT");
    for (const char* title : {kSettings, "Track Notes", "Rename Items"}) {
        HWND window = WindowTitled(title);
        ASSERT_TRUE(window) << title;
        // A window taller than this screen is moved to where it can be seen whole.
        if (BoundsOf(window).y < 0)
            SetWindowPos(window, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        ExpectTidyLayout(window);
        SaveScreenshot(title + suffix, GetAncestor(window, GA_ROOT) == window ? window : nullptr);
    }
}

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
    // Clicking back to the starting value removes the key rather than storing it.
    EXPECT_FALSE(host.extensionState.Find(kSection, "g_AutoGrid"));

    const std::pair<const wchar_t*, const char*> indices[] = {
        {L"007", "007"}, {L"12", "1"}, {L"x", "1"}};
    for (const auto& [typed, stored] : indices) {
        // Setting the text notifies the window at once, so the value is stored without leaving the
        // field. 007 keeps its zeros, while 12 and x both end up as 1.
        SetWindowTextW(EditIn(kSettings), typed);
        EXPECT_EQ(host.extensionState.Get(kSection, "AutoMuteMasterHardwareIndex"), stored);
    }

    Click(WindowTitled("Mute Monitors At Rec"));
    // After a restart the check mark has to come from the stored state.
    Restart();
    RunAction("ORVIK_SETTING");
    EXPECT_EQ(SendMessageW(WindowTitled("Mute Monitors At Rec"), BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_FALSE(IsOn("ORVIK_SETTING"));
}

TEST_F(ToolWindowsTest, SettingsTallerThanTheMainWindowKeepTheirCaptionOnTheScreen)
{
    ResizeArrange(600, 200);
    // The test needs a main window lower than the settings' 570 pixels. Centring would then give a
    // negative y, which has to become 0.
    ASSERT_LT(BoundsOf(MainWindow()).height, 570);

    ChooseFromExtensionsMenu(kSettings);

    const Rect settings = BoundsOf(WindowTitled(kSettings));
    EXPECT_EQ(settings.height, 570);
    EXPECT_EQ(settings.y, 0);
    // Centred on the main window: a width of 600 would give 300 - 207 = 93, with 415 / 2 rounded
    // down.
    EXPECT_EQ(settings.x, BoundsOf(MainWindow()).width / 2 - settings.width / 2);
}

TEST_F(ToolWindowsTest, EscapeHidesTheSettingsAndChangesNone)
{
    RunAction("ORVIK_SETTING");
    // The focus is on a setting's control, so a key that reached it could change the setting; the
    // absent state key shows that none did.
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
    // The second item is empty and has no take to name, so renaming must pass over it.
    Item* items[] = {&AddAudioItem(track, 0, 0.2), &AddEmptyItem(track, 1, 1),
                     &AddAudioItem(track, 2, 1), &AddAudioItem(track, 3, 1)};
    for (Item* item : items)
        item->Select();
    const Item& unselected = AddAudioItem(track, 4, 1);
    RunAction("ORVIK_REN_IT");
    EXPECT_EQ(std::ranges::count(AllWindows(), "Rename Items", TextOf), 1);

    constexpr const char* kName = "Refräng, far wider than its item";
    TypeText(kName);
    // The name is applied only when the focus leaves, so the item disappears between opening and
    // renaming. Its pointer in items must not be used after this.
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
    // In UTF-8 the piece is 9 bytes but 6 characters, so the loop ends after 556 of them, with
    // 5004 bytes and 3336 characters. A length counted in the wrong unit would change the text.
    while (note.size() < 5000)
        note += "Sång €";
    reaper::GetSetMediaTrackInfo_String(track.Handle(), "P_EXT:QV_NT", note.data(), true);
    const auto stored = [&] {
        return std::string{static_cast<char*>(
            reaper::GetSetMediaTrackInfo(track.Handle(), "P_EXT:QV_NT", nullptr))};
    };

    RunAction("ORVIK_TR_NOTES");
    SaveScreenshot("track_notes", WindowTitled("Track Notes"));
    // Nothing was typed, so the note must come back byte for byte.
    LoseFocus();
    EXPECT_EQ(stored(), note);

    SetWindowTextW(EditIn("Track Notes"), L"Retake");
    EXPECT_EQ(stored(), "Retake");
    project().RemoveTrack(track);
    // The track is gone, so this text and the closing must not reach it. From here on stored must
    // not be called either, as it uses the track's handle.
    SetWindowTextW(EditIn("Track Notes"), L"Too late");
    SendMessageW(WindowTitled("Track Notes"), WM_CLOSE, 0, 0);
    EXPECT_FALSE(WindowTitled("Track Notes"));
}

TEST_F(ToolWindowsTest, AToolbarBecomesAMenuThatFollowsTogglesAndTheSelection)
{
    // The toolbar ends at the first number that is absent: there is no item_5, so item_6 is left
    // out and five entries remain. The number of item_3 has no title and does not fit in 32 bits.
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
    // With only the item selected the tagged script is grayed; selecting the track as well enables
    // it.
    EXPECT_FALSE(menu[2].enabled);

    track.Select();
    host.commands.ClearLog();
    // An entry without a title is named by its number, and choosing this one must run nothing.
    menus().Choose("99999999999");
    RunAction("ORVIK_OPEN_T2_AS_MENU");
    EXPECT_TRUE(menus().Shown().back()[2].enabled);
    EXPECT_THAT(host.commands.Log(), testing::IsEmpty());

    // The ini file has no section for this toolbar, so no menu opens and the count stays at 2.
    RunAction("ORVIK_OPEN_T3_AS_MENU");
    EXPECT_EQ(menus().Shown().size(), 2U);
}

TEST_F(ToolWindowsTest, EachToolbarActionShowsItsOwnToolbar)
{
    std::vector<std::pair<std::string, std::string>> cases = {
        {"ORVIK_OPEN_MT_AS_MENU", "Main toolbar"}};
    for (int n = 1; n <= 16; ++n)
        cases.emplace_back(fmt::format("ORVIK_OPEN_T{}_AS_MENU", n),
                           fmt::format("Floating toolbar {}", n));
    for (int n = 1; n <= 8; ++n)
        cases.emplace_back(fmt::format("ORVIK_OPEN_MID_T{}_AS_MENU", n),
                           fmt::format("Floating MIDI toolbar {}", n));
    std::string toolbars;
    // The only entry repeats its toolbar's name, so a menu read from the wrong section gives
    // itself away, such as toolbar 1 in place of 16.
    for (const auto& [action, toolbar] : cases)
        toolbars += fmt::format("[{0}]\r\nitem_0=40001 On {0}\r\n", toolbar);
    WriteResourceFile("reaper-menu.ini", toolbars);

    for (const auto& [action, toolbar] : cases) {
        const std::size_t shown = menus().Shown().size();
        RunAction(action);
        // Without a new menu, back() would still be the one from the action before.
        ASSERT_EQ(menus().Shown().size(), shown + 1) << action;
        EXPECT_THAT(menus().Shown().back(),
                    testing::ElementsAre(testing::Field(&MenuEntry::path, "On " + toolbar)))
            << action;
    }
}

TEST_F(ToolWindowsTest, AudioAndMidiScriptsAskForASelectionOfTheirKindOnly)
{
    WriteResourceFile("reaper-menu.ini", "[Floating toolbar 4]\r\n"
                                         "item_0=_RSaa Audio script\r\n"
                                         "item_1=_RSbb MIDI script\r\n");
    // The second line begins with a lower-case scr and has to be read like the first.
    WriteResourceFile("reaper-kb.ini", "SCR 4 0 RSaa \"Custom: audio.lua\" audio.lua\r\n"
                                       "scr 4 0 RSbb \"Custom: midi.lua\" midi.lua\r\n");
    WriteResourceFile("Scripts/audio.lua", "-- _MwAs\n");
    WriteResourceFile("Scripts/midi.lua", "-- _MwMs\n");
    Track& track = AddTrack(project());
    Item& audio = AddAudioItem(track, 0, 1);
    Item& midi = AddMidiItem(track, 2, 1);
    Item& empty = AddEmptyItem(track, 4, 1);

    // Empty items do not count: beside a MIDI item they change nothing, and alone they enable
    // neither script. Audio and MIDI together disable both.
    const struct {
        std::vector<Item*> selected;
        bool audioEnabled;
        bool midiEnabled;
    } cases[] = {
        {{}, false, false},
        {{&audio}, true, false},
        {{&midi, &empty}, false, true},
        {{&audio, &midi}, false, false},
        {{&empty}, false, false},
    };
    for (const auto& [selected, audioEnabled, midiEnabled] : cases) {
        // The items keep their selection from case to case, so it is cleared first.
        for (Item* item : {&audio, &midi, &empty})
            item->Select(false);
        for (Item* item : selected)
            item->Select();
        RunAction("ORVIK_OPEN_T4_AS_MENU");
        const std::vector<MenuEntry> menu = menus().Shown().back();
        ASSERT_EQ(menu.size(), 2U);
        EXPECT_EQ(menu[0].enabled, audioEnabled) << selected.size();
        EXPECT_EQ(menu[1].enabled, midiEnabled) << selected.size();
    }
}

TEST_F(ToolWindowsTest, AMenuOpensBelowTheToolbarUnderThePointerElseAtThePointer)
{
    WriteResourceFile("reaper-menu.ini", "[Floating toolbar 5]\r\nitem_0=40001 New track\r\n");
    const HWND toolbar = CreateWindowExW(0, L"BUTTON", L"Toolbar 5", WS_POPUP | WS_VISIBLE, 300,
                                         200, 200, 40, MainWindow(), nullptr, nullptr, nullptr);
    // The first point lies on the toolbar, which spans 300 to 500 by 200 to 240, so the menu opens
    // at the pointer's x and the toolbar's lower edge, (350, 240). The second has to lie off the
    // toolbar.
    const Point places[] = {{350, 220}, BoundsOf(ArrangeView()).Center()};
    for (const Point place : places) {
        MoveMouse(place);
        RunAction("ORVIK_OPEN_T5_AS_MENU");
    }
    // Destroyed before the checks, since a failed ASSERT leaves the test early.
    DestroyWindow(toolbar);

    const std::vector<POINT>& shown = menus().ShownAt();
    ASSERT_EQ(shown.size(), 2U);
    EXPECT_EQ((Point{shown[0].x, shown[0].y}), (Point{350, 240}));
    EXPECT_EQ((Point{shown[1].x, shown[1].y}), places[1]);
}

TEST_F(ToolWindowsTest, AMidiToolbarRunsItsChoiceInTheOpenEditor)
{
    WriteResourceFile("reaper-menu.ini", "[Floating MIDI toolbar 3]\r\n"
                                         "item_0=40003 Insert note\r\n"
                                         "item_1=40004 Delete note\r\n");
    for (const bool editorOpen : {false, true}) {
        const HWND editor = CreateWindowExW(0, L"STATIC", L"MIDI", WS_POPUP, 0, 0, 10, 10,
                                            MainWindow(), nullptr, nullptr, nullptr);
        // The window exists in both rounds; they differ only in whether the host has it as the
        // active editor.
        host.Get<MidiEditors>().active = editorOpen ? editor : nullptr;
        host.commands.ClearLog();
        menus().Choose("Delete note");
        RunAction("ORVIK_OPEN_MID_T3_AS_MENU");
        DestroyWindow(editor);

        EXPECT_EQ(menus().Shown().back().size(), 2U);
        // The same number can mean another command in another section, so 40004 must reach the
        // MIDI editor's and not the main one. Without an active editor the menu still opens, but
        // the choice runs nothing.
        EXPECT_EQ(host.commands.Log(Section::MidiEditor),
                  editorOpen ? std::vector{40004} : std::vector<int>{});
        EXPECT_THAT(host.commands.Log(Section::Main), testing::IsEmpty());
    }
}

} // namespace
} // namespace standin
