/*
 * Checks that the first docker is emptied of its windows and hidden, and that the same windows are
 * docked again afterwards. A replacement for one host function answers from the parent window, so
 * the test must create the docker and store it before any check runs.
 */
#include "midi_editor/editor_docking.h"

#include "model/docked_windows.h"
#include "model/midi_editors.h"
#include "tests/support/plain_windows.h"
#include "tests/support/window_test.h"

namespace orvik {
namespace {

// Global because the replacement below is a plain function with nowhere else to keep the window.
HWND g_Docker = nullptr;

/// Windows in `g_Docker` are in docker 0.
int DockIsChildOfDock(HWND window, bool* isFloating)
{
    if (isFloating)
        *isFloating = false;
    return GetParent(window) == g_Docker ? 0 : -1;
}

using FirstDocker = standin::WindowTest;

TEST_F(FirstDocker, LetsGoOfAllButItsItemAndTakesThemBack)
{
    g_Docker = standin::MakeChildWindow(MainWindow(), "REAPER_dock");
    reaper::DockIsChildOfDock = DockIsChildOfDock;
    const HWND editor = standin::MakeChildWindow(g_Docker, "MIDI");
    // This child does not count as a docked window: the docker still holds only the editor, and
    // only the mixer changes the answer.
    standin::MakeChildWindow(g_Docker, "item", 1160);
    host.Get<standin::MidiEditors>().active = editor;
    EXPECT_TRUE(FirstDockerHoldsOnlyMidiEditor());

    const HWND mixer = standin::MakeChildWindow(g_Docker, "Mixer");
    EXPECT_FALSE(FirstDockerHoldsOnlyMidiEditor());

    auto& tabs = host.Get<standin::DockedWindows>().tabs;
    tabs = {{editor, "MIDI"}, {mixer, "Mixer"}};
    UndockFromFirstDocker();
    EXPECT_TRUE(tabs.empty());
    EXPECT_FALSE(GetWindowLongPtrW(g_Docker, GWL_STYLE) & WS_VISIBLE);
    RedockToFirstDocker();
    // The size is compared before the lookup below, since indexing a map adds a missing key and
    // would raise the count.
    EXPECT_EQ(tabs.size(), 2u);
    EXPECT_EQ(tabs[mixer], "");
}

} // namespace
} // namespace orvik
