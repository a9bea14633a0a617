/*
 * Converts a screen point in a scrolled and zoomed arrange view back to time and height: column
 * 125 at 50 pixels per second is 10 + 2.5 = 12.5 s.
 */
#include "project/geometry/screen_points.h"

#include "tests/support/window_test.h"

namespace orvik {
namespace {

using ScreenPointsTest = standin::WindowTest;

TEST_F(ScreenPointsTest, TimeFollowsTheViewsScrollAndZoom)
{
    host.Projects().Active().view = {.startSeconds = 10.0, .pixelsPerSecond = 50.0};
    const standin::Point point = standin::ToScreen(ArrangeView(), {125, 40});

    const TimeAtPoint time = ScreenPointToTimeEx({point.x, point.y});
    EXPECT_DOUBLE_EQ(time.seconds, 12.5);
    // The visible time ends 17 pixels short of the window's width.
    EXPECT_DOUBLE_EQ(time.viewEnd, 10.0 + (standin::BoundsOf(ArrangeView()).width - 17) / 50.0);
    EXPECT_EQ(ScreenToArrangeY({point.x, point.y}), 40);
}

} // namespace
} // namespace orvik
