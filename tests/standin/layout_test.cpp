/*
 * Checks where tracks, envelope lanes, items and panel controls land on screen, and that looking
 * up a point finds the same things again. Every test starts from three tracks stacked in one
 * project, changes heights, zoom or scroll position, and reads the result through the host's
 * functions or its layout object. The expected numbers are pixels and depend on the default zoom
 * and window of the test host.
 */
#include "model/layout/track_panel.h"
#include "tests/support/host_test.h"

namespace standin {
namespace {

using testing::ElementsAre;

class ArrangeLayout : public HostTest {
protected:
    std::vector<double> TrackValues(const char* name)
    {
        std::vector<double> values;
        for (const auto& track : project().Tracks())
            values.push_back(reaper::GetMediaTrackInfo_Value(track->Handle(), name));
        return values;
    }

    // Members are initialised in the order of declaration, which makes these tracks 0, 1 and 2.
    Track& first = AddTrack(project());
    Track& second = AddTrack(project());
    Track& third = AddTrack(project());
};

TEST_F(ArrangeLayout, TracksStackWithLanesOverridesAndZoom)
{
    AddEnvelope(first, "<VOLENV2", {{0, 1}});
    // A track is 72 high here, and the envelope lane adds three quarters of that: 72 + 54 = 126,
    // then 126 + 72 = 198.
    EXPECT_THAT(TrackValues("I_TCPY"), ElementsAre(0, 126, 198));
    EXPECT_THAT(TrackValues("I_WNDH"), ElementsAre(126, 72, 72));

    reaper::SetMediaTrackInfo_Value(second.Handle(), "I_HEIGHTOVERRIDE", 100);
    host.config.Set("vzoom3", 2.0F);
    EXPECT_THAT(TrackValues("I_TCPH"), ElementsAre(40, 100, 40));
    // The lane shrinks with its track: 40 + 30 = 70. The override ignores the zoom, so the third
    // track starts at 70 + 100 = 170.
    EXPECT_THAT(TrackValues("I_TCPY"), ElementsAre(0, 70, 170));

    // The hidden track's spacer passes to the next one.
    reaper::SetMediaTrackInfo_Value(second.Handle(), "I_SPACER", 1);
    reaper::SetMediaTrackInfo_Value(second.Handle(), "B_SHOWINTCP", 0);
    host.config.Set("showmaintrack", 1);
    // The main track moves the first one down to 45, and 45 + 40 + 30 = 115. The hidden track
    // takes no height, and its spacer of 16 puts the third at 131.
    EXPECT_THAT(TrackValues("I_TCPY"), ElementsAre(45, 115, 131));
}

TEST_F(ArrangeLayout, ScrollingStopsAtTheEndAndFollowsShrinkingTracks)
{
    reaper::SetMediaTrackInfo_Value(first.Handle(), "I_HEIGHTOVERRIDE", 1000);
    host.layout.ScrollTo(Axis::Vertical, 5000);
    const ScrollBar bar = host.layout.Scroll(Axis::Vertical);
    EXPECT_EQ(bar.position, bar.maximum - bar.page);
    EXPECT_EQ(host.layout.TrackY(first), -bar.position);

    // An override of 0 means none. The tracks then fit the view again, so the old scroll position
    // has to fall back to 0.
    reaper::SetMediaTrackInfo_Value(first.Handle(), "I_HEIGHTOVERRIDE", 0);
    EXPECT_EQ(host.layout.TrackY(first), 0);
}

TEST_F(ArrangeLayout, QueriesDoNotWalkTheProject)
{
    const auto timeQueries = [&] {
        const Point point = host.layout.PointAt(second, 1.0);
        // The fastest of 20 rounds counts, which drops interruptions and any work done just once
        // after a change.
        auto best = std::chrono::steady_clock::duration::max();
        for (int round = 0; round < 20; ++round) {
            const auto start = std::chrono::steady_clock::now();
            for (int query = 0; query < 50; ++query) {
                reaper::GetTrackFromPoint(point.x, point.y, nullptr);
                // The last track is the costliest one for a search that walks from the front.
                reaper::GetMediaTrackInfo_Value(project().Tracks().back()->Handle(), "I_TCPY");
            }
            best = std::min(best, std::chrono::steady_clock::now() - start);
        }
        return best.count();
    };
    const auto withThreeTracks = timeQueries();
    for (int count = 0; count < 1000; ++count)
        AddTrack(project());
    // There are over 300 times as many tracks now, so a walk over them would go far beyond a
    // factor of 10.
    EXPECT_LT(timeQueries(), 10 * withThreeTracks);
}

TEST_F(ArrangeLayout, RangeZoomAndScrollBarAgree)
{
    double start = 10.0;
    double end = 14.0;
    reaper::GetSet_ArrangeView2(nullptr, true, 0, 0, &start, &end);
    EXPECT_EQ(reaper::GetHZoomLevel(), 200.0);
    // 10 s at 200 pixels a second.
    EXPECT_EQ(host.layout.Scroll(Axis::Horizontal).position, 2000);

    const int left = host.layout.ClientBounds().x;
    reaper::GetSet_ArrangeView2(nullptr, false, left + 100, left + 300, &start, &end);
    // Pixel offsets become time by the same zoom: 10 + 100 / 200 = 10.5, and 10 + 300 / 200 =
    // 11.5.
    EXPECT_EQ(start, 10.5);
    EXPECT_EQ(end, 11.5);
}

TEST_F(ArrangeLayout, PointQueriesFindWhatThePositionValuesPlace)
{
    Item& item = AddAudioItem(second, 1.0, 2.0);
    Take& lowerTake = AddAudioTake(item, "other.wav");
    Envelope& envelope = AddEnvelope(second, "<PANENV2", {{0, 0}});
    const Rect body = host.layout.BoundsOf(item);
    const Rect view = host.layout.ClientBounds();
    // At 100 pixels a second, the item starts 100 in and is 200 wide. Vertically it lies below the
    // first track's 72 and the 15 kept free at the top of its own track.
    EXPECT_EQ(body, (Rect{view.x + 100, view.y + 72 + 15, 200, 53}));
    EXPECT_EQ(reaper::GetMediaItemInfo_Value(item.Handle(), "I_LASTY"), 15);

    MediaItem_Take* take = nullptr;
    EXPECT_EQ(reaper::GetItemFromPoint(body.x, body.Bottom() - 5, true, &take), item.Handle());
    EXPECT_EQ(take, lowerTake.Handle());
    // The right edge no longer belongs to the item.
    EXPECT_EQ(reaper::GetItemFromPoint(body.Right(), body.y, true, nullptr), nullptr);

    int inEnvelopeLane = 0;
    const Point lane = host.layout.BoundsOf(envelope).Center();
    EXPECT_EQ(reaper::GetTrackFromPoint(lane.x, lane.y, &inEnvelopeLane), second.Handle());
    EXPECT_EQ(inEnvelopeLane, 1);
    EXPECT_EQ(reaper::GetTrackFromPoint(lane.x, view.Bottom() - 1, nullptr), nullptr);

    char thing[32];
    const Point solo = PanelControlBounds(host, third, "tcp.solo").Center();
    EXPECT_EQ(reaper::GetThingFromPoint(solo.x, solo.y, thing, sizeof thing), third.Handle());
    EXPECT_STREQ(thing, "tcp.solo");
}

} // namespace
} // namespace standin
