/*
 * Runs the view actions by name and checks the cursor, the scroll positions and the visible time
 * that follow. Scroll requests are eased over ticks, so those tests tick on before they read the
 * end position, while the cursor, track list and zoom tests read the result at once. Expected
 * distances are worked out from the page size of the scroll bar, not written as fixed pixels.
 */
#include "model/layout/lanes.h"
#include "tests/support/dll_test.h"

#include <algorithm>
#include <cmath>

namespace standin {
namespace {

constexpr int kCursorLeftOnePixel = 40104;
constexpr int kCursorRightOnePixel = 40105;
constexpr int kItemsContext = 1;
constexpr int kRightwards = 127;

struct ViewCommandsTest : DllTest {
    ViewCommandsTest() { StartExtension(); }

    int HorizontalPosition() { return host.layout.Scroll(Axis::Horizontal).position; }
    int VerticalPosition() { return host.layout.Scroll(Axis::Vertical).position; }
};

TEST_F(ViewCommandsTest, ScrollToCursorPutsTheCursorAtATenthOfTheView)
{
    host.layout.ShowTime(0, 10);
    project().editCursor = 100;
    RunAction("ORVIK_SCROLL_C");
    // The view keeps its 10 seconds, a tenth of which is 1, so it starts at 100 - 1 = 99.
    EXPECT_NEAR(host.layout.VisibleTime().start, 99, 0.02);
    EXPECT_NEAR(host.layout.VisibleTime().end, 109, 0.02);
}

TEST_F(ViewCommandsTest, TheTenPixelNudgeIsTwelveSteps)
{
    RunAction("ORVIK_CRS_10R");
    EXPECT_EQ(std::ranges::count(host.commands.Log(), kCursorRightOnePixel), 12);
}

TEST_F(ViewCommandsTest, TheLeftNudgeMovesTheCursorTwelvePixelsBack)
{
    project().editCursor = 5;
    RunAction("ORVIK_CRS_10L");
    EXPECT_EQ(std::ranges::count(host.commands.Log(), kCursorLeftOnePixel), 12);
    // At 100 pixels a second, twelve pixels are 0.12 seconds and the cursor lands on 4.88.
    EXPECT_NEAR(project().editCursor, 5 - 12 / host.layout.PixelsPerSecond(), 1e-9);
}

TEST_F(ViewCommandsTest, ScrollToTopAndBottomReachTheEndsOfTheTrackList)
{
    for (int i = 0; i < 20; ++i)
        AddTrack(project());
    project().Changed();
    // A bar can scroll as far as its maximum less one page, so that difference is the bottom of
    // the list.
    const ScrollBar bar = host.layout.Scroll(Axis::Vertical);
    ASSERT_GT(bar.maximum - bar.page, 0);
    // Starting halfway makes both actions move the view.
    host.layout.ScrollTo(Axis::Vertical, (bar.maximum - bar.page) / 2);

    RunAction("ORVIK_SCR_B");
    EXPECT_EQ(VerticalPosition(), bar.maximum - bar.page);
    RunAction("ORVIK_SCR_T");
    EXPECT_EQ(VerticalPosition(), 0);
}

struct VerticalScrollCase {
    int value;
    int direction;
};

TEST_F(ViewCommandsTest, AVerticalRequestMovesATenthOfAPageDownOrUpTheTracks)
{
    for (int i = 0; i < 40; ++i)
        AddTrack(project());
    project().Changed();
    // Up the list for the low half of an action's values, down it for the high half.
    for (const auto [value, direction] :
         {VerticalScrollCase{kRightwards, +1}, VerticalScrollCase{97, -1}}) {
        // Reset for both cases, with room to move either way.
        host.layout.ScrollTo(Axis::Vertical, 1000);
        const int page = host.layout.Scroll(Axis::Vertical).page;
        host.commands.RunNamed("ORVIK_VSCROLL", value);
        Tick(16);
        // Adding 0.5 before the floor rounds to the nearest pixel: a page of 505 gives 50.5 and so
        // 51.
        EXPECT_EQ(VerticalPosition(),
                  1000 + direction * static_cast<int>(std::floor(page * 0.1 + 0.5)))
            << "value " << value;
    }
}

TEST_F(ViewCommandsTest, ASmoothScrollEasesToItsEnd)
{
    host.layout.ScrollTo(Axis::Horizontal, 5000);
    const int page = host.layout.Scroll(Axis::Horizontal).page;
    host.commands.RunNamed("ORVIK_HSCROLL", kRightwards);
    std::vector<int> positions;
    for (int tick = 0; tick < 16; ++tick) {
        Tick();
        positions.push_back(HorizontalPosition());
        // The second request comes while the first is still easing. It must extend the scroll
        // without a jump back, which the sorted positions show.
        if (tick == 2)
            host.commands.RunNamed("ORVIK_HSCROLL", kRightwards);
    }
    EXPECT_TRUE(std::ranges::is_sorted(positions)) << testing::PrintToString(positions);
    EXPECT_GT(positions[2], 5000);
    // The loop leaves 13 ticks after the second request; with these 3 it has had 16, one more than
    // a request needs.
    Tick(3);
    // Two twentieths of a page, rounded once as a sum: a page of 1010 gives 101, where two steps
    // rounded apart would give 102.
    EXPECT_EQ(HorizontalPosition(), 5000 + static_cast<int>(std::floor(page * 0.1 + 0.5)));
}

TEST_F(ViewCommandsTest, OneRequestMovesAPageTwentiethIn15Ticks)
{
    host.layout.ScrollTo(Axis::Horizontal, 5000);
    const int page = host.layout.Scroll(Axis::Horizontal).page;
    host.commands.RunNamed("ORVIK_HSCROLL", kRightwards);
    const int end = 5000 + static_cast<int>(std::floor(page * 0.05 + 0.5));
    Tick(4);
    EXPECT_GT(HorizontalPosition(), 5000);
    EXPECT_LT(HorizontalPosition(), end);
    Tick(11);
    EXPECT_EQ(HorizontalPosition(), end);
    // Once a scroll has ended it must let go of the position, or the next ticks would pull the
    // view back.
    host.layout.ScrollTo(Axis::Horizontal, 4000);
    Tick(2);
    EXPECT_EQ(HorizontalPosition(), 4000);
}

TEST_F(ViewCommandsTest, SmartZoomFillsTheViewWithTheAreaAndPutsTheViewBack)
{
    ResizeArrange(1000 + Display::kScrollBarSize, 520);
    std::vector<Track*> tracks;
    tracks.reserve(6);
    for (int i = 0; i < 6; ++i)
        tracks.push_back(&AddTrack(project()));
    // A height outside the area, which the zoom must clear to make room and the second run must
    // bring back.
    tracks[0]->heightOverride = 150;
    for (int i = 3; i < 6; ++i)
        AddRazorArea(*tracks[i], 10, 20);
    project().cursorContext = kItemsContext;
    project().Changed();
    host.layout.ShowTime(0, 30);
    const TimeRange before = host.layout.VisibleTime();

    RunAction("ORVIK_ZOOM");
    EXPECT_TRUE(IsOn("ORVIK_ZOOM"));
    // The view starts a little before the area's 10 seconds. About 11.29 seconds on 1000 pixels
    // make the 17 pixels of the scroll bar worth some 0.19 seconds at the other end.
    EXPECT_NEAR(host.layout.VisibleTime().start, 9.68, 0.01);
    // The stand-in's range includes the 17 pixels of the scroll bar, by which it reaches further
    // than 20.97.
    EXPECT_NEAR(host.layout.VisibleTime().end, 21.15, 0.01);
    const int height = host.layout.ClientBounds().height;
    const Rect top = host.layout.BoundsOf(*tracks[3]);
    const Rect bottom = host.layout.BoundsOf(*tracks[5]);
    // The first track of the area has to sit at the top edge, and the three together have to fill
    // the height.
    EXPECT_NEAR(top.y, host.layout.ClientBounds().y, 1);
    EXPECT_NEAR(bottom.y + bottom.height - top.y, height, 15);
    EXPECT_EQ(tracks[0]->heightOverride, 0);

    RunAction("ORVIK_ZOOM");
    EXPECT_FALSE(IsOn("ORVIK_ZOOM"));
    EXPECT_NEAR(host.layout.VisibleTime().start, before.start, 0.02);
    EXPECT_NEAR(host.layout.VisibleTime().end, before.end, 0.02);
    EXPECT_EQ(tracks[0]->heightOverride, 150);
    EXPECT_EQ(host.layout.Scroll(Axis::Vertical).position, 0);
}

} // namespace
} // namespace standin
