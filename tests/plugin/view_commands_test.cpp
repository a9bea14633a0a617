#include "model/layout/lanes.h"
#include "tests/support/dll_test.h"

#include <algorithm>

namespace standin {
namespace {

constexpr int kCursorRightOnePixel = 40105;
constexpr int kCursorLeftOnePixel = 40104;
constexpr int kItemsContext = 1;
constexpr int kRightwards = 127;

struct ViewCommandsTest : DllTest {
    ViewCommandsTest() { StartExtension(); }

    int HorizontalPosition() { return host.layout.Scroll(Axis::Horizontal).position; }
};

TEST_F(ViewCommandsTest, ScrollToCursorPutsTheCursorAtATenthOfTheView)
{
    host.layout.ShowTime(0, 10);
    project().editCursor = 100;
    RunAction("ORVIK_SCROLL_C");
    EXPECT_NEAR(host.layout.VisibleTime().start, 99, 0.02);
    EXPECT_NEAR(host.layout.VisibleTime().end, 109, 0.02);
}

TEST_F(ViewCommandsTest, TheTenPixelNudgeIsTwelveSteps)
{
    const std::pair<const char*, int> cases[] = {{"ORVIK_CRS_10R", kCursorRightOnePixel},
                                                 {"ORVIK_CRS_10L", kCursorLeftOnePixel}};
    for (const auto& [action, step] : cases) {
        host.commands.ClearLog();
        RunAction(action);
        EXPECT_THAT(host.commands.Log(), testing::Each(step)) << action;
        EXPECT_EQ(host.commands.Log().size(), 12U) << action;
    }
}

TEST_F(ViewCommandsTest, TopAndBottomScrollTheTracksToTheirEnds)
{
    for (int i = 0; i < 30; ++i)
        AddTrack(project());
    project().Changed();
    Tick();
    host.layout.ScrollTo(Axis::Vertical, 300);

    RunAction("ORVIK_SCR_B");
    const ScrollBar bar = host.layout.Scroll(Axis::Vertical);
    EXPECT_GT(bar.position, 300);
    EXPECT_GE(bar.position + bar.page, bar.maximum);
    RunAction("ORVIK_SCR_T");
    EXPECT_EQ(host.layout.Scroll(Axis::Vertical).position, 0);
}

TEST_F(ViewCommandsTest, ASmoothScrollGoesTheWayThatTheActionsValueAsks)
{
    for (int i = 0; i < 30; ++i)
        AddTrack(project());
    project().Changed();
    const struct {
        const char* action;
        int value;
        Axis axis;
        int sign;
    } cases[] = {
        {"ORVIK_VSCROLL", kRightwards, Axis::Vertical, +1},
        {"ORVIK_VSCROLL", 0, Axis::Vertical, -1},
        {"ORVIK_HSCROLL", 0, Axis::Horizontal, -1},
    };
    for (const auto& [action, value, axis, sign] : cases) {
        host.layout.ScrollTo(axis, 500);
        Tick();
        host.commands.RunNamed(action, value);
        Tick(20);
        EXPECT_GT((host.layout.Scroll(axis).position - 500) * sign, 0) << action << ' ' << value;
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
        if (tick == 2)
            host.commands.RunNamed("ORVIK_HSCROLL", kRightwards);
    }
    EXPECT_TRUE(std::ranges::is_sorted(positions)) << testing::PrintToString(positions);
    EXPECT_GT(positions[2], 5000);
    Tick(3);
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
    tracks[0]->heightOverride = 150;
    for (int i = 3; i < 6; ++i)
        AddRazorArea(*tracks[i], 10, 20);
    project().cursorContext = kItemsContext;
    project().Changed();
    host.layout.ShowTime(0, 30);
    const TimeRange before = host.layout.VisibleTime();

    RunAction("ORVIK_ZOOM");
    EXPECT_TRUE(IsOn("ORVIK_ZOOM"));
    EXPECT_NEAR(host.layout.VisibleTime().start, 9.68, 0.01);
    // The stand-in's range includes the 17 pixels of the scroll bar, by which it reaches further
    // than 20.97.
    EXPECT_NEAR(host.layout.VisibleTime().end, 21.15, 0.01);
    const int height = host.layout.ClientBounds().height;
    const Rect top = host.layout.BoundsOf(*tracks[3]);
    const Rect bottom = host.layout.BoundsOf(*tracks[5]);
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
