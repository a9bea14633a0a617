/*
 * Exercises two small drawn controls and the callback timer through real messages. Progress is
 * read from the pixels of the bar, because the fill arrives with a later repaint and not with the
 * call that sets it. The test surface answers input with console text and with a menu that grows
 * once a point is selected.
 */
#include "tests/support/window_test.h"
#include "ui/dialog_window.h"
#include "ui/drawn/progress_control.h"
#include "ui/drawn/test_control.h"

namespace orvik {
namespace {

using namespace standin;

struct SmallControlsTest : WindowTest {
    SmallControlsTest() { window.SetSize(300, 300); }

    DialogWindow window{MainWindow(), "Small"};
};

TEST_F(SmallControlsTest, ProgressFillsItsShareOfTheWidth)
{
    auto& progress = window.Add<ProgressControl>();
    progress.SetBounds({.x = 0, .width = 200, .y = 0, .height = 40});
    // Reads a row near the bottom edge of the 40 pixel high bar.
    const auto barColour = [&](int x) { return PixelAt(ToScreen(progress.Handle(), {x, 38})); };
    // 0.255 of 200 pixels is 51. Values above 1 fill the bar, and negative ones empty it.
    for (const auto& [fraction, filled] :
         std::vector<std::pair<double, int>>{{0.255, 51}, {1.7, 200}, {-0.2, 0}}) {
        progress.SetProgress(fraction);
        // Messages are pumped until the last filled pixel has its colour. For an empty bar pixel 0
        // must turn black, which the full bar of the previous round makes a real change.
        PumpUntil([&] {
            PumpMessages();
            return filled == 0 ? barColour(0) == RGB(0, 0, 0)
                               : barColour(filled - 1) == RGB(0, 200, 200);
        });
        // An empty bar has no last filled pixel, and a full one has no first empty pixel; the two
        // guards keep both reads inside the control.
        if (filled > 0) {
            EXPECT_EQ(barColour(filled - 1), RGB(0, 200, 200)) << fraction;
        }
        if (filled < 200) {
            EXPECT_EQ(barColour(filled), RGB(0, 0, 0)) << fraction;
        }
        if (fraction == 0.255)
            SaveScreenshot("progress_control", window.Handle());
    }
}

TEST_F(SmallControlsTest, AStoppedTimerCallsNothing)
{
    int stoppedTicks = 0;
    int runningTicks = 0;
    CallbackTimer stopped{[&] { ++stoppedTicks; }};
    CallbackTimer running{[&] { ++runningTicks; }};
    stopped.Start(std::chrono::milliseconds{1});
    // Stopped before messages are pumped, so not even a tick that is already due may get through.
    stopped.Stop();
    running.Start(std::chrono::milliseconds{1});
    // Both timers have the same interval, and the stopped one was started first. After three ticks
    // of the other it would have fired too.
    EXPECT_TRUE(PumpUntil([&] { return runningTicks > 2; }));
    EXPECT_EQ(stoppedTicks, 0);
    EXPECT_FALSE(stopped.IsRunning());
}

TEST_F(SmallControlsTest, TheTestSurfaceReportsOnTheConsoleAndOffersAMenu)
{
    auto& surface = window.Add<TestControl>(true);
    surface.SetBounds({.x = 0, .width = 100, .y = 0, .height = 100});
    {
        // With Alt and Shift down a right click reports the keys and opens no menu. They are
        // released at the end of the block, before the middle click.
        const HeldKeys keys{VK_MENU, VK_SHIFT};
        Click(surface.Handle(), standin::MouseButton::Right);
    }
    Click(surface.Handle(), standin::MouseButton::Middle);
    TapKey(VK_F5);
    EXPECT_EQ(host.console, "you pressed right button with alt and shift keys down\n"
                            "you pressed the middle button!\nF5 pressed\n");
    EXPECT_TRUE(menus().Shown().empty());

    host.console.clear();
    menus().Choose("7");
    Click(surface.Handle(), standin::MouseButton::Right);
    Click(surface.Handle(), standin::MouseButton::Middle); // Only clears the flag.
    Click(surface.Handle(), standin::MouseButton::Middle);
    EXPECT_EQ(host.console, "You chose number 7\nyou pressed the middle button!\n");
    ASSERT_EQ(menus().Shown().size(), 1u);
    EXPECT_EQ(menus().Shown()[0].size(), 11u);

    // Held to the end of the test. Ctrl with the right arrow selects a point, and unlike Alt with
    // Shift it doesn't keep the menu from opening.
    const HeldKeys control{VK_CONTROL};
    TapKey(VK_RIGHT);
    EXPECT_EQ(surface.selectedPoint, 0);
    menus().Choose("Remove point");
    Click(surface.Handle(), standin::MouseButton::Right);
    EXPECT_EQ(surface.selectedPoint, -1);
    // A selected point adds three entries to the 11 of the first menu.
    EXPECT_EQ(menus().Shown()[1].size(), 14u);
}

} // namespace
} // namespace orvik
