#include "gui/tool_windows.h"
#include "model/ini_file.h"
#include "tests/support/dll_test.h"

#include <ranges>
#include <string>
#include <vector>

namespace orvik {
namespace {

using standin::DllTest;
using standin::DockSide;
using standin::IniFile;
using standin::WindowTitled;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr int kSearchId = 1015;
constexpr int kInnerEditId = 1001;

class BrowserPanel : public DllTest {
protected:
    /// As the host keeps it once the panel's docking was set up and the host restarted.
    void PrepareDockedHost(int width = 300)
    {
        ReadyBrowserPanelDocking();
        IniFile ini{host.resources.IniPath()};
        ini.Set("reaper_explorer", "layout", "2");
        ini.Set("reaper_explorer", "search", "195");
        // Set changes the copy in memory, so without this the two keys would be lost when the
        // function returns.
        ini.Save(host.resources.IniPath());
        frame().AddDocker(1, DockSide::Left, width);
    }

    // Needs a docker on the left, so PrepareDockedHost has to run first. The handle is looked up
    // on each call, which keeps it right after RestartHost.
    HWND Dock() { return frame().DockerAt(DockSide::Left)->Handle(); }
    int DockWidth()
    {
        RECT rect{};
        GetWindowRect(Dock(), &rect);
        return rect.right - rect.left;
    }

    HWND Explorer() { return WindowTitled("Media Explorer"); }
    // Two lookups, because GetDlgItem searches direct children only and the edit field is a
    // grandchild of the explorer.
    HWND SearchField() { return GetDlgItem(GetDlgItem(Explorer(), kSearchId), kInnerEditId); }

    /// The clear button inside the search field.
    HWND ClearButton() { return GetDlgItem(SearchField(), 3); }

    // The width the next toggle will go to, as text: "6" while the panel is open, the width to
    // reopen to while it is collapsed.
    std::string StoredState()
    {
        return host.extensionState.Get("OrvikBrowserState", "toggleaction_state");
    }

    /// To the top of the docker, as the user's last click would.
    void RaiseAbove(HWND browser)
    {
        SetWindowPos(browser, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    }

    // Call this between an act and its measurement: the change may land on a later tick.
    void Settle(int ticks = 3)
    {
        for (int i = 0; i < ticks; ++i)
            Tick();
    }
};

TEST_F(BrowserPanel, ABareHostGetsItsDockingKeysAndStaysAlive)
{
    StartExtension();

    const IniFile ini{host.resources.IniPath()};
    const std::string* mode = ini.Find("REAPER", "dockermode1");
    // Find returns a pointer, so a missing key has to end the test before the line below reads
    // through it.
    ASSERT_TRUE(mode);
    EXPECT_EQ(*mode, "1");
    EXPECT_EQ(*ini.Find("REAPERdockpref", "fxbrowser"), "0.50000000 1");
    ASSERT_EQ(host.boxes.Shown().size(), 1u);
    EXPECT_EQ(host.boxes.Shown()[0].text, "REAPER will now restart. Continue?");
    EXPECT_THAT(host.console, HasSubstr("no dock_left"));
    EXPECT_TRUE(IsWindowVisible(MainWindow()));
    EXPECT_TRUE(Explorer());

    // With no left docker there is nothing to toggle or search, so the check is that both actions
    // return and the main window lives on.
    RunAction("ORVIK_TOGGLE_BROWSER");
    RunAction("ORVIK_SEARCH_BROWSER");
    EXPECT_TRUE(IsWindow(MainWindow()));
}

TEST_F(BrowserPanel, AHostWithoutBrowsersDockersOrToolbarsStaysAliveAndDrawn)
{
    // Defined with nothing but an id, these commands open no window. This has to come before
    // StartExtension, which would otherwise get its browsers and toolbars.
    for (const int command : {50124, 40271, 41679, 41680})
        host.commands.Define({.id = command});
    host.theme.file = host.resources.PathText() + "\\ColorThemes\\Orvik\\Orvik.ReaperTheme";
    StartExtension();

    EXPECT_THAT(host.console, HasSubstr("Couldn't wait for the window."));
    EXPECT_THAT(host.console, HasSubstr("no me_hwnd"));
    EXPECT_THAT(host.console, HasSubstr("no dock_left"));
    EXPECT_TRUE(IsWindowVisible(MainWindow())) << "The main window draws again";
    EXPECT_TRUE(IsWindowVisible(ArrangeView()));
    RunAction("ORVIK_TOGGLE_BROWSER");
    RunAction("ORVIK_SEARCH_BROWSER");
    Tick();
    EXPECT_TRUE(IsWindow(MainWindow()));
}

TEST_F(BrowserPanel, TheSharedSearchFiltersTheEffectsAndItsCrossClearsBoth)
{
    PrepareDockedHost();
    StartExtension();
    ASSERT_EQ(GetParent(Explorer()), Dock());
    ASSERT_TRUE(ClearButton());
    EXPECT_FALSE(IsWindowVisible(ClearButton()));
    EXPECT_TRUE(host.boxes.Shown().empty());

    // Typed text goes to the window with the focus, so the field needs it first.
    SetFocus(SearchField());
    standin::TypeText("eq");
    Settle();

    standin::FxBrowserWindow* browser = windows().FxBrowser();
    ASSERT_TRUE(browser);
    // Lower-case "eq" finds "ReaEQ": the filter ignores case.
    EXPECT_THAT(browser->ListedEffects(), ElementsAre("ReaEQ"));
    EXPECT_TRUE(IsWindowVisible(ClearButton()));
    RECT cross{};
    GetWindowRect(ClearButton(), &cross);
    EXPECT_NE(PixelAt({cross.left + 1, cross.top + 1}), RGB(255, 255, 255)) << "It is painted";
    SaveScreenshot("browser_panel");

    standin::Click(ClearButton());
    Settle();
    // Five effects are the unfiltered list, so the cross has emptied the filter as well as the
    // field.
    EXPECT_EQ(browser->ListedEffects().size(), 5u);
    EXPECT_FALSE(IsWindowVisible(ClearButton()));
    EXPECT_EQ(GetWindowTextLengthW(SearchField()), 0);
}

TEST_F(BrowserPanel, TheToggleCollapsesThePanelAndReopensItAfterARestart)
{
    PrepareDockedHost(300);
    StartExtension();
    EXPECT_EQ(StoredState(), "6");
    // The set-up's nudge of the docker costs it a pixel or two.
    const int open = DockWidth();
    EXPECT_NEAR(open, 300, 2);

    RunAction("ORVIK_TOGGLE_BROWSER");
    Settle();
    EXPECT_EQ(DockWidth(), 6);
    // The two widths trade places: the docker is now 6 wide and the text holds the former width,
    // say "299".
    EXPECT_EQ(StoredState(), std::to_string(open));
    EXPECT_FALSE(IsOn("ORVIK_TOGGLE_BROWSER"));

    RestartHost();
    // The restarted host starts out bare, so it is prepared again, now with the 6 pixels a
    // collapsed docker would have kept.
    PrepareDockedHost(6);
    StartExtension();
    EXPECT_EQ(StoredState(), std::to_string(open))
        << "A collapsed panel keeps its width to reopen to";

    RunAction("ORVIK_TOGGLE_BROWSER");
    Settle();
    // Reopening adds the stored width to the 6 pixels still there: with 299 stored, the docker
    // ends near 305.
    EXPECT_NEAR(DockWidth(), open + 6, 2);
    EXPECT_EQ(StoredState(), "6");
    EXPECT_TRUE(IsOn("ORVIK_TOGGLE_BROWSER"));

    // Already open, a search leaves the width alone, and the user can type at once.
    const int reopened = DockWidth();
    // Moves the focus away, so that finding it in the search field later proves the action put it
    // there.
    SetFocus(ArrangeView());
    RunAction("ORVIK_SEARCH_BROWSER");
    Settle();
    EXPECT_EQ(DockWidth(), reopened);
    const HWND search = GetDlgItem(Explorer(), kSearchId);
    EXPECT_TRUE(GetFocus() == search || IsChild(search, GetFocus()));
}

TEST_F(BrowserPanel, TheSplitterSnapsShutBelow80PixelsAndOpenPast100)
{
    PrepareDockedHost(300);
    StartExtension();
    RECT dock{};
    GetWindowRect(Dock(), &dock);
    // Both drags run at mid-height and use the rectangle measured before the first, as the
    // docker's left edge stays put. The first ends 70 pixels from that edge, under 80, and shuts
    // the panel. The second grips the remaining 6-pixel strip at 4 and ends at 110, past 100, so
    // the panel stays open.
    const int y = (dock.top + dock.bottom) / 2;

    // In steps as small as a hand's.
    standin::Drag({dock.right - 2, y}, {dock.left + 70, y}, 24);
    Settle();
    EXPECT_EQ(DockWidth(), 6);
    // A panel dragged shut reopens to 100, not to the 300 or so it had before the drag.
    EXPECT_EQ(StoredState(), "100");

    standin::Drag({dock.left + 4, y}, {dock.left + 110, y}, 12);
    Settle();
    EXPECT_NEAR(DockWidth(), 110, 10);
    EXPECT_EQ(StoredState(), "6");
}

TEST_F(BrowserPanel, AClickOnATreeCopyBringsTheOtherBrowserForward)
{
    PrepareDockedHost();
    StartExtension();
    const HWND browser = WindowTitled("Browse FX");
    // "FxTree" comes twice: its second click starts with the explorer in front, as the case before
    // left it, so both directions of the switch are covered.
    const struct {
        const char* copy;
        HWND comesForward;
    } cases[] = {{"FxTree", browser}, {"MeTree", Explorer()}, {"FxTree", browser}};

    for (const auto& [copy, comesForward] : cases) {
        const HWND mirror = WindowTitled(copy);
        ASSERT_TRUE(mirror) << copy;
        // The copy's parent has to be on top, or the click would land on the browser covering it.
        RaiseAbove(GetParent(mirror));
        standin::Click(mirror);
        Settle();
        // GW_CHILD gives the child at the top of the z-order, which is the browser in front.
        EXPECT_EQ(GetWindow(Dock(), GW_CHILD), comesForward) << copy;
    }
    SaveScreenshot("browser_panel_trees");
}

TEST_F(BrowserPanel, EachReportOnTheConsoleIsALineOfItsOwn)
{
    for (const int command : {50124, 40271, 41679, 41680})
        host.commands.Define({.id = command});
    host.theme.file = host.resources.PathText() + "\\ColorThemes\\Orvik\\Orvik.ReaperTheme";
    StartExtension();

    ASSERT_THAT(host.console, testing::EndsWith("\n"));
    // Whole lines are compared, since two reports run together on one line would still pass a
    // substring check.
    std::vector<std::string> lines;
    for (const auto line : std::views::split(host.console, '\n'))
        lines.emplace_back(line.begin(), line.end());
    for (const char* report : {"Couldn't wait for the window.", "no me_hwnd", "no dock_left"})
        EXPECT_THAT(lines, testing::Contains(report));
}

TEST_F(BrowserPanel, WithoutBrowsersItReportsEachMissingWindowAndGoesOn)
{
    PrepareDockedHost();
    host.commands.Define({.id = 50124});
    host.commands.Define({.id = 40271});
    StartExtension();

    for (const char* line : {"no me_hwnd", "no fx_hwnd", "no me_right", "no fx_left",
                             "no edit_hwnd", "\"No edit_hwnd\" No edit_hwnd"})
        EXPECT_THAT(host.console, HasSubstr(line));
    // An empty docker cannot be found.
    EXPECT_THAT(host.console, HasSubstr("no dock_left"));
    EXPECT_TRUE(IsWindowVisible(MainWindow()));
    RunAction("ORVIK_TOGGLE_BROWSER");
    // The toggle finds no docker to work on, so the width set in PrepareDockedHost stays.
    EXPECT_EQ(DockWidth(), 300);
}

TEST_F(BrowserPanel, OtherWindowsInThePanelsDockerAreClosed)
{
    PrepareDockedHost();
    // Both strangers are docked before the start, so start-up has to clear out more than one
    // window.
    const HWND stranger = CreateWindowW(L"Static", L"Routing", WS_POPUP, 0, 0, 10, 10, MainWindow(),
                                        nullptr, nullptr, nullptr);
    frame().DockerAt(DockSide::Left)->Dock(stranger);
    const HWND second = CreateWindowW(L"Static", L"Notes", WS_POPUP, 0, 0, 10, 10, MainWindow(),
                                      nullptr, nullptr, nullptr);
    frame().DockerAt(DockSide::Left)->Dock(second);

    StartExtension();

    EXPECT_FALSE(IsWindow(stranger));
    EXPECT_FALSE(IsWindow(second));
    EXPECT_TRUE(IsWindow(Explorer()));
    EXPECT_TRUE(IsWindow(GetDlgItem(Dock(), 1160)));
}

} // namespace
} // namespace orvik
