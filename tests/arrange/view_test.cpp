#include "arrange/view/smooth_scroll.h"
#include "arrange/view/zoom_history.h"
#include "arrange/view/zoom_to_content.h"
#include "core/host/host_windows.h"
#include "tests/support/window_test.h"

namespace orvik {
namespace {

using namespace standin;

using ArrangeViewTest = WindowTest;

TEST_F(ArrangeViewTest, TheHistoryGrowsOnlyWithNewZoomStatesAndKeepsFifty)
{
    RecordZoomHistory();
    // The zoom has not changed since the first call, so this one adds nothing.
    RecordZoomHistory();
    EXPECT_EQ(ZoomHistory().size(), 1u);

    for (int zoom = 1; zoom <= 60; ++zoom) {
        host.layout.Zoom(100.0 + zoom, 0.0);
        RecordZoomHistory();
    }
    EXPECT_EQ(ZoomHistory().size(), kZoomHistoryLength);
    EXPECT_EQ(ZoomHistory().front()->hzoom, 160.0);
    // The newest state is at the front. With fifty kept, the zooms 160 down to 111 remain, and
    // both the starting state and 101 to 110 have dropped off the back.
    EXPECT_EQ(ZoomHistory().back()->hzoom, 111.0);
}

TEST_F(ArrangeViewTest, TheMidiEditorsMovementLeavesTheArrangeViewsAlone)
{
    host.layout.ScrollTo(Axis::Horizontal, 5000);
    const int page = host.layout.Scroll(Axis::Horizontal).page;
    QueueArrangeHScroll(127);
    for (int tick = 0; tick < 16; ++tick) {
        RunSmoothScrollTick(g_ArrangeScrollStates, GetArrangeWindow());
        // This request pulls the other way while the arrange view is still moving. The two kinds
        // of movement keep their state apart, so it must not cancel or shorten the one under way.
        if (tick == 3)
            QueueMidiEditorHScroll(0);
        RunSmoothScrollTick(g_MidiEditorScrollStates, nullptr);
        Settle();
    }
    // The whole movement is a twentieth of the page, rounded to the nearest pixel.
    EXPECT_EQ(host.layout.Scroll(Axis::Horizontal).position,
              5000 + static_cast<int>(std::floor(page * 0.05 + 0.5)));
}

TEST_F(ArrangeViewTest, OpposingRequestsKeepTheNewer)
{
    host.layout.ScrollTo(Axis::Horizontal, 5000);
    QueueArrangeHScroll(127);
    // The two requests need different times, or neither would be the newer.
    host.clock.Advance(0.01);
    QueueArrangeHScroll(0);
    for (int tick = 0; tick < 16; ++tick)
        RunSmoothScrollTick(g_ArrangeScrollStates, GetArrangeWindow());
    Settle();
    EXPECT_LT(host.layout.Scroll(Axis::Horizontal).position, 5000);

    // A wheel turn towards the user scrolls down the list.
    QueueTrackPanelVScroll(-120 << 16, false);
    EXPECT_EQ(g_ArrangeScrollStates.directions["scrollUp"].requested, 1.0);
    QueueTrackPanelVScroll(120 << 16, false);
    EXPECT_EQ(g_ArrangeScrollStates.directions["scrollDown"].requested, 1.0);
}

TEST_F(ArrangeViewTest, WithoutAreasTheSelectedItemsFillTheWidth)
{
    Track& track = AddTrack(project());
    AddAudioItem(track, 5, 1).Select();
    AddAudioItem(track, 8, 1).Select();
    AddAudioItem(track, 20, 1);
    project().Changed();
    ZoomToRazorOrSelectedItems();
    // The selected items span 5 to 9, and the view may add only a narrow margin on either side.
    // The unselected item at 20 must not widen it.
    const TimeRange view = host.layout.VisibleTime();
    EXPECT_LT(view.start, 5.0);
    EXPECT_GT(view.start, 4.8);
    EXPECT_GT(view.end, 9.0);
    EXPECT_LT(view.end, 10.0);
    EXPECT_EQ(ZoomHistory().size(), 1u);

    // With neither areas nor a selection there is nothing to zoom to, so the view stays and no
    // history entry is added.
    for (auto& each : track.items)
        each->Select(false);
    project().Changed();
    ZoomToRazorOrSelectedItems();
    EXPECT_EQ(host.layout.VisibleTime().start, view.start);
    EXPECT_EQ(ZoomHistory().size(), 1u);
}

TEST_F(ArrangeViewTest, HidingTheOthersLeavesThemInTheMixer)
{
    Track& first = AddTrack(project());
    Track& second = AddTrack(project());
    Track& third = AddTrack(project());
    first.Select();
    third.Select();
    project().Changed();
    ZoomToSelectedTracks(TrackZoomMode::FitAndHideOthers);
    // Only the track panel flag is cleared for the unselected track between the two others.
    EXPECT_EQ(GetTrackVisibilityFlags(second.Handle()), kShownInMixer);
    EXPECT_EQ(GetTrackVisibilityFlags(first.Handle()), kShownInMixer | kShownInTrackPanel);
    const Rect top = host.layout.BoundsOf(first);
    const Rect bottom = host.layout.BoundsOf(third);
    // With the middle track gone, the two selected ones fill the view from top to bottom, give or
    // take 15 pixels.
    EXPECT_NEAR(bottom.y + bottom.height - top.y, host.layout.ClientBounds().height, 15);
}

} // namespace
} // namespace orvik
