/*
 * Builds small trees of real Win32 windows around the fixture's main window and checks that each
 * lookup picks the right one. Most tests place decoys with a matching title first, then the window
 * that should win, so both the filter and the search order are tested. Titles come from three
 * sources that the tests set up by hand: the window text, the fake localization and
 * reaper-menu.ini. The later tests cover waiting for a window, scrolling and measuring.
 */
#include "core/host/host_windows.h"

#include "base/scope.h"
#include "core/host/dockers.h"
#include "core/host/screen_scale.h"
#include "core/host/scroll_bars.h"
#include "core/host/toolbar_windows.h"
#include "core/host/wait_for_window.h"
#include "core/host/window_titles.h"
#include "platform/win32/wide_text.h"
#include "platform/win32/window_geometry.h"
#include "tests/support/plain_windows.h"
#include "tests/support/window_test.h"

namespace orvik {
namespace {

using standin::MakeChildWindow;
using standin::MakePopupWindow;

class HostWindowsTest : public standin::WindowTest {
protected:
    // Expects the fixture's own transport to exist still, and destroys it, so a test can call this
    // only once. The title must be the one that the transport window already bears.
    void ExpectTransportInEveryPlacement(std::string_view title)
    {
        EXPECT_EQ(FindTransportWindow(), frame().transport.Handle());
        DestroyWindow(frame().transport.Handle());

        // None of these may match: a popup without an owner, a child whose parent is no docker,
        // and a docker with nothing in it.
        MakePopupWindow(nullptr, title);
        MakeChildWindow(MakeChildWindow(MainWindow(), "no docker"), title);
        MakeChildWindow(MainWindow(), "REAPER_dock");
        EXPECT_EQ(FindTransportWindow(), nullptr);

        // From the last place searched to the first, so that each must win over those before.
        const HWND floating = MakePopupWindow(MainWindow(), title);
        EXPECT_EQ(FindTransportWindow(), floating);
        for (const HWND dockerFrame : {MakePopupWindow(MainWindow(), "Docker"), MainWindow()}) {
            const HWND docked = MakeChildWindow(MakeChildWindow(dockerFrame, "REAPER_dock"), title);
            EXPECT_EQ(FindTransportWindow(), docked);
        }
    }
};

TEST_F(HostWindowsTest, FindsTheViewsOfTheMainWindow)
{
    EXPECT_EQ(GetArrangeWindow(), ArrangeView());
    EXPECT_EQ(GetTimelineWindow(), frame().ruler.Handle());
    EXPECT_EQ(GetTcpDisplayWindow(), frame().trackPanel.Handle());
    // A handle remembered from the lookup above would now be stale, so the answer must turn to
    // null.
    DestroyWindow(frame().trackPanel.Handle());
    EXPECT_EQ(GetTcpDisplayWindow(), nullptr);
}

TEST_F(HostWindowsTest, FindsTheTransportInEveryPlacement)
{
    ExpectTransportInEveryPlacement("Transport");
}

TEST_F(HostWindowsTest, FindsTheTransportUnderATranslatedTitle)
{
    // The pack may be empty, since the translation comes from the fake localization, but the file
    // has to exist for a language pack to count as active.
    WriteResourceFile("LangPack/fr.ReaperLangPack", "");
    WriteResourceFile("REAPER.ini", "[REAPER]\nlangpack=fr.ReaperLangPack\n");
    host.localization.Add("DLG_188", "Transport", "Défilement 走");
    // The window shows '?' where the translation has a character outside the code page, and the
    // lookup must still match the two.
    WriteWindowText(frame().transport.Handle(), "Défilement ?");
    ExpectTransportInEveryPlacement("Défilement ?");
}

TEST_F(HostWindowsTest, PassesOverTheWindowsOfOtherPrograms)
{
    // FindWindowW sees just the desktop of the calling thread, so the other program has to be
    // started on that same desktop.
    wchar_t desktop[256]{};
    GetUserObjectInformationW(GetThreadDesktop(GetCurrentThreadId()), UOI_NAME, desktop,
                              sizeof desktop, nullptr);
    // CreateProcessW may write into its command line, so this has to be an array and not a
    // literal.
    wchar_t program[] = L"notepad.exe";
    STARTUPINFOW startup{.cb = sizeof startup, .lpDesktop = desktop};
    PROCESS_INFORMATION process{};
    ASSERT_TRUE(CreateProcessW(nullptr, program, nullptr, nullptr, FALSE, DETACHED_PROCESS, nullptr,
                               nullptr, &startup, &process));
    // Ends the program even when an ASSERT below returns early.
    const ScopeExit end{[&] { TerminateProcess(process.hProcess, 0); }};
    WaitForInputIdle(process.hProcess, 60'000);
    ASSERT_TRUE(standin::PumpUntil([] { return FindWindowW(L"Notepad", nullptr) != nullptr; }));
    // The system carries WM_SETTEXT across processes, whereas SetWindowTextW cannot change the
    // text of a control in another program.
    SendMessageW(FindWindowW(L"Notepad", nullptr), WM_SETTEXT, 0,
                 reinterpret_cast<LPARAM>(L"Mixer"));
    // Shows that a plain search does find the foreign window, so the null results below come from
    // the filter on the process.
    ASSERT_NE(FindWindowW(nullptr, L"Mixer"), nullptr);

    EXPECT_EQ(FindMixerWindow(), nullptr);
    EXPECT_EQ(FindChildWindowByTitle(nullptr, "Mixer", TitleMatch::Exact), nullptr);
    const HWND ours = MakeChildWindow(MakeChildWindow(MainWindow(), "REAPER_dock"), "MIXER");
    EXPECT_EQ(FindMixerWindow(), ours);
}

TEST_F(HostWindowsTest, TheEffectBrowserMustHaveItsControls)
{
    const HWND browser = MakePopupWindow(MainWindow(), "Add FX to Track 1");
    for (const int id : {1139, 1, 2, 3, 1071})
        MakeChildWindow(browser, "", id);
    // The title fits and five of the controls are there, but without 1176 the window is still
    // refused.
    EXPECT_EQ(FindFxBrowserWindow(), nullptr);
    const HWND control = MakeChildWindow(browser, "", 1176);
    EXPECT_EQ(FindFxBrowserWindow(), browser);

    EXPECT_TRUE(IsWindowWithin(browser, MakeChildWindow(control, "")));
    EXPECT_FALSE(IsWindowWithin(browser, ArrangeView()));
    // The main window does not count as holding its own arrange view, unlike the browser and its
    // grandchild above.
    EXPECT_FALSE(IsWindowWithin(MainWindow(), ArrangeView()));
    EXPECT_FALSE(IsWindowWithin(nullptr, nullptr));
}

TEST_F(HostWindowsTest, OwnedWindowSearchGoesOnPastARejectedWindow)
{
    const HWND withChild = MakePopupWindow(MainWindow(), "Big Clock");
    MakeChildWindow(withChild, "");
    const HWND captioned = MakePopupWindow(MainWindow(), "Big Clock");
    // This one has a child, so its caption alone rules it out. The third window has no caption and
    // fails only for want of a child.
    SetWindowLongW(captioned, GWL_STYLE, WS_POPUP | WS_CAPTION);
    MakeChildWindow(captioned, "");
    MakePopupWindow(MainWindow(), "Big Clock");

    EXPECT_EQ(FindOwnedWindowByTitle(TitleMatch::Contains, "clock",
                                     {.rejectCaptioned = true, .requireChild = true}),
              withChild);
}

TEST_F(HostWindowsTest, KnowsADockerByItsFirstPane)
{
    // The control id of a pane stands in for its docker's index. Index 5 is at the left and every
    // other index at position 0, so the empty docker, having no pane to ask, must not be found at
    // the bottom.
    reaper::DockIsChildOfDock = [](HWND pane, bool*) { return GetDlgCtrlID(pane); };
    reaper::DockGetPosition = [](int index) { return index == 5 ? 1 : 0; };
    MakeChildWindow(MainWindow(), "REAPER_dock");
    const HWND left = MakeChildWindow(MainWindow(), "REAPER_dock");
    MakeChildWindow(left, "Media Item Properties", 5);

    EXPECT_EQ(FindDockerByIndex(5), left);
    EXPECT_EQ(FindDockerByPosition(DockPosition::Left), left);
    EXPECT_EQ(FindDockerByPosition(DockPosition::Bottom), nullptr);
    EXPECT_EQ(GetDockerIndexAtPosition(DockPosition::Left), 5);

    // The pane with id 5 in the left docker has the same title, yet the floating window is the
    // answer. Once a pane with id 0 is docked, that one wins over the floating window.
    const HWND floating = MakePopupWindow(MainWindow(), "Media Item Properties: a.wav");
    EXPECT_EQ(FindItemPropertiesWindow(), floating);
    const HWND docked =
        MakeChildWindow(MakeChildWindow(MainWindow(), "REAPER_dock"), "Media Item Properties", 0);
    EXPECT_EQ(FindItemPropertiesWindow(), docked);
}

TEST_F(HostWindowsTest, FindsToolbarsByTheirOwnOrTheirTranslatedTitle)
{
    host.localization.Add("MENU_349", "Toolbar 1", "Barre 1");
    WriteResourceFile("reaper-menu.ini", "[Floating toolbar 1]\ntitle=Édition\nitem_0=1\n"
                                         "[Floating MIDI toolbar 4]\ntitle=\n");
    const HWND named = MakePopupWindow(MainWindow(), "Édition");
    const HWND first = MakePopupWindow(MainWindow(), "Barre 1");
    // The title from reaper-menu.ini decides here, while the main toolbar lookup goes by the
    // translation of "Toolbar 1".
    EXPECT_EQ(FindToolbarWindow(1, ToolbarKind::Floating), named);
    EXPECT_EQ(FindMainToolbarWindow(), first);
    EXPECT_EQ(FindToolbarWindow(4, ToolbarKind::FloatingMidi), nullptr);

    host.config.Set("uiscale", 1.25F);
    // One plain button is 30 wide, and 30 * 1.25 = 37.5 becomes 38. The width follows the raw
    // scale, as the snapped one would leave it at 30.
    EXPECT_EQ(ComputeScaledToolbarWidth(ToolbarKind::Floating, 1), 38);
    // 1.25 lies midway between 1.0 and 1.5 and goes down, while 1.75 lies midway between 1.5 and
    // 2.0 and goes up, so neither rounding halves up nor rounding them down fits both.
    for (const auto& [scale, snapped] :
         {std::pair{0.75, 0.75}, {1.25, 1.0}, {1.5, 1.5}, {1.75, 2.0}})
        EXPECT_EQ(SnapScreenScale(scale), snapped);
}

TEST_F(HostWindowsTest, FindsThePartsOfAMidiEditor)
{
    // Static, because the lambdas below become plain function pointers and so cannot capture a
    // local.
    static const HWND editor = MakePopupWindow(MainWindow(), "MIDI take");
    reaper::MIDIEditor_GetActive = [] { return editor; };
    reaper::MIDIEditor_GetMode = [](HWND window) { return window == editor ? 0 : -1; };
    const HWND notes = MakeChildWindow(editor, "midiview");
    const HWND toolbar = MakeChildWindow(MakeChildWindow(editor, ""), "MIDI piano roll toolbar");
    // A decoy: the main window has a notes view by title, but its editor mode is -1, so it must
    // yield null.
    MakeChildWindow(MainWindow(), "midiview");

    EXPECT_EQ(FindMidiNotesView(editor), notes);
    EXPECT_EQ(FindMidiNotesView(MainWindow()), nullptr);
    EXPECT_EQ(FindMidiEditorToolbarWindow(), toolbar);
    WriteResourceFile("reaper-menu.ini", "[MIDI piano roll toolbar]\ntitle=Mine\n");
    // The toolbar with the default title still exists, so the title from the file has to take
    // precedence.
    const HWND named = MakeChildWindow(editor, "Mine");
    EXPECT_EQ(FindMidiEditorToolbarWindow(), named);
}

TEST_F(HostWindowsTest, WaitingComplainsOnlyWhenTheWindowNeverComes)
{
    using std::chrono::milliseconds;
    // The first two calls give null and the third the window, so the wait must keep asking and
    // stop at the first success.
    int calls = 0;
    EXPECT_EQ(
        WaitForWindow(milliseconds{60'000}, [&] { return ++calls < 3 ? nullptr : MainWindow(); }),
        MainWindow());
    // Even with no time to wait, the finder is asked once.
    EXPECT_EQ(WaitForWindow(milliseconds{0}, GetArrangeWindow), ArrangeView());
    EXPECT_EQ(host.console, "");
    // Arguments behind the finder are passed on to it at each attempt.
    EXPECT_EQ(WaitForWindow(milliseconds{5}, FindToolbarWindow, 3, ToolbarKind::Floating), nullptr);
    EXPECT_EQ(host.console, "Couldn't wait for the window.\n");
}

TEST_F(HostWindowsTest, ScrollsAwayFromTheTopAndBack)
{
    for (int track = 0; track < 60; ++track)
        standin::AddTrack(project());
    // The view starts at 0, so 200 has to come first for both steps to be real moves. Setting 0
    // once more afterwards reports false.
    for (const int position : {200, 0}) {
        EXPECT_TRUE(SetWindowScrollPos(ArrangeView(), ScrollBar::Vertical, position));
        EXPECT_EQ(host.Projects().Active().view.scrollY, position);
        EXPECT_EQ(GetWindowScrollInfo(ArrangeView(), ScrollBar::Vertical)->position, position);
    }
    EXPECT_FALSE(SetWindowScrollPos(ArrangeView(), ScrollBar::Vertical, 0));
    EXPECT_FALSE(GetWindowScrollInfo(nullptr, ScrollBar::Vertical));
}

TEST_F(HostWindowsTest, MeasuresAWindowInItsParent)
{
    const HWND child = MakeChildWindow(ArrangeView(), "");
    MoveWindow(child, 7, 9, 50, 21, FALSE);
    EXPECT_THAT(GetWindowPosInParent(child), testing::FieldsAre(7, 9, 50, 21, nullptr, 20U));
    // (21 - 10) / 2 = 5.5 is rounded up to 6. A null window gives -1.
    EXPECT_EQ(GetVerticalCenterOffset(child, 10), 6);
    EXPECT_EQ(GetVerticalCenterOffset(nullptr, 10), -1);

    // A height of 0 keeps the present 21, while the position moves to the parent's corner.
    SetWindowSizeAtOrigin(child, 80, 0);
    EXPECT_THAT(GetWindowPosInParent(child), testing::FieldsAre(0, 0, 80, 21, nullptr, 20U));
}

} // namespace
} // namespace orvik
