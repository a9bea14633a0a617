/*
 * Drags the parts of a zoom scroll bar with the mouse and checks the range it ends up with. The
 * range is a start and an end from 0 to 1, so on this 200 pixel bar one pixel is 0.005. Range
 * reads the pair back through float properties 0 and 1, while ranges collects what the callback
 * reports.
 */
#include "ui/drawn/zoom_scroll_bar.h"

#include "tests/support/window_test.h"
#include "ui/dialog_window.h"

namespace orvik {
namespace {

using namespace standin;

struct ZoomScrollBarTest : WindowTest {
    ZoomScrollBarTest()
    {
        window.SetSize(300, 100);
        bar.SetBounds({.x = 0, .width = 200, .y = 0, .height = 20});
        bar.onRangeChanged = [this](double start, double end) { ranges.emplace_back(start, end); };
    }

    Point At(int x) { return ToScreen(bar.Handle(), {x, 10}); }
    std::pair<double, double> Range() { return {bar.GetFloatProperty(0), bar.GetFloatProperty(1)}; }

    /// Hovers first: the part under the pointer before the press is the one dragged.
    void DragFrom(int from, int to)
    {
        MoveMouse(At(from + 1));
        Drag(At(from), At(to));
    }

    DialogWindow window{MainWindow(), "Zoom"};
    ZoomScrollBar& bar = window.Add<ZoomScrollBar>();
    std::vector<std::pair<double, double>> ranges;
};

TEST_F(ZoomScrollBarTest, TheHandlesSetTheRangeAndKeepItOpen)
{
    DragFrom(0, 150);
    EXPECT_EQ(Range(), std::pair(0.75, 1.0));
    // The end is dragged past the start, to 120 / 200 = 0.6, and stops 0.01 above it at 0.76.
    DragFrom(199, 120);
    EXPECT_DOUBLE_EQ(Range().second, 0.76);
    DragFrom(150, 199);
    EXPECT_DOUBLE_EQ(Range().first, 0.75);
    EXPECT_EQ(ranges.size(), 12u);
    SaveScreenshot("zoom_scroll_bar", window.Handle());
}

TEST_F(ZoomScrollBarTest, DraggingTheBarKeepsItsLengthWithinTheEnds)
{
    bar.SetFloatProperty(0, 0.25);
    bar.SetFloatProperty(1, 0.5);
    // The bar covers pixels 50 to 100. Moving it by 205 would take the start to 1.275, so it stops
    // at 1 - 0.25.
    DragFrom(75, 300 - 20);
    EXPECT_DOUBLE_EQ(Range().first, 0.75);
    EXPECT_DOUBLE_EQ(Range().second, 1.0);
    DragFrom(180, 0);
    EXPECT_DOUBLE_EQ(Range().first, 0.0);
    EXPECT_DOUBLE_EQ(Range().second, 0.25);
}

TEST_F(ZoomScrollBarTest, APressBesideTheBarStillReportsTheRange)
{
    bar.SetFloatProperty(0, 0.5);
    bar.SetFloatProperty(0, 0.8);
    // An end below the start, 0.5 against 0.8, comes back as an ordered pair.
    bar.SetFloatProperty(1, 0.5);
    EXPECT_EQ(Range(), std::pair(0.5, 0.8));
    DragFrom(20, 40);
    EXPECT_EQ(Range(), std::pair(0.5, 0.8));
    EXPECT_EQ(ranges.size(), 4u);
}

} // namespace
} // namespace orvik
