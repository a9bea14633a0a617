/*
 * Checks which zone of the arrange view lies under a pixel. Item zones are first tested by bare
 * numbers, sweeping a row of pixels across given bounds, and then again through the hit test on an
 * item in the test host's window, where fades, labels and the track around it come into play.
 * Further tests aim at single pixels beside envelope points and stretch marker handles, since
 * these lie over other zones and must win within their reach. Expected screen positions come from
 * the host's layout, so they follow the window.
 */
#include "project/geometry/arrange_hit_test.h"

#include "project/envelopes/envelope_hit_test.h"
#include "tests/support/window_test.h"

#include <vector>

namespace orvik {
namespace {

using namespace standin;
using Zone = ArrangeZone;

// Both ends are inclusive, so neighbouring runs differ by one pixel between one's end and the next
// one's start.
struct ZoneRun {
    int from = 0;
    int to = 0;
    Zone zone = Zone::Nozone;
};

/// The zones along a row of pixels, as runs.
std::vector<ZoneRun> Sweep(int left, int right, auto zoneAt)
{
    std::vector<ZoneRun> runs;
    for (int x = left; x <= right; ++x) {
        const Zone zone = zoneAt(x);
        // A new run starts only where the zone changes; otherwise the last one is stretched to the
        // current pixel. Runs therefore cover the row without gaps, and a stray pixel shows up as
        // a run of its own.
        if (runs.empty() || runs.back().zone != zone)
            runs.push_back({x, x, zone});
        runs.back().to = x;
    }
    return runs;
}

MATCHER_P3(IsRun, from, to, zone, "")
{
    return arg.from == from && arg.to == to && arg.zone == zone;
}

TEST(ItemPosition, EdgeBandsAndMarginsGrowWithTheWidth)
{
    using testing::ElementsAre;
    // An upper band of rows 0 to 10 above a lower part down to row 50.
    const auto sweep = [](int width, int y) {
        // Only the width varies; the left edge stays at 100, so a start margin of four pixels
        // begins at 96. The sweep goes 20 pixels beyond either side to take in the margins.
        const ItemZoneBounds item{
            .left = 100, .right = 100 + width, .upperTop = 0, .upperBottom = 10, .bottom = 50};
        return Sweep(80, 100 + width + 20, [&](int x) {
            const Zone zone = ClassifyItemPosition(item, {x, y});
            // Outside the item the classifier reports no zone. It is mapped to the track zone so
            // that these runs read like those of the full hit test.
            return zone == Zone::Nozone ? Zone::TrackZ : zone;
        });
    };

    EXPECT_THAT(sweep(30, 5),
                ElementsAre(IsRun(80, 95, Zone::TrackZ), IsRun(96, 99, Zone::StartEdgeBot),
                            IsRun(100, 103, Zone::StartEdgeTop), IsRun(104, 126, Zone::DragZone),
                            IsRun(127, 130, Zone::EndEdgeTop), IsRun(131, 134, Zone::EndEdgeBot),
                            IsRun(135, 150, Zone::TrackZ)));
    // In the lower part the edge band reaches 5 pixels to either side of the start and has one
    // zone throughout; inside it is for selecting, not dragging.
    EXPECT_THAT(sweep(30, 20),
                ElementsAre(IsRun(80, 94, Zone::TrackZ), IsRun(95, 104, Zone::StartEdgeBot),
                            IsRun(105, 125, Zone::SelectZone), IsRun(126, 134, Zone::EndEdgeBot),
                            IsRun(135, 150, Zone::TrackZ)));
    // At 40 pixels wide, the upper edge bands and the margins outside are 8 pixels each, twice
    // those at 30.
    EXPECT_THAT(sweep(40, 5),
                ElementsAre(IsRun(80, 91, Zone::TrackZ), IsRun(92, 99, Zone::StartEdgeBot),
                            IsRun(100, 107, Zone::StartEdgeTop), IsRun(108, 132, Zone::DragZone),
                            IsRun(133, 140, Zone::EndEdgeTop), IsRun(141, 148, Zone::EndEdgeBot),
                            IsRun(149, 160, Zone::TrackZ)));
    // At 16 pixels there is no room for edge bands within the item: the whole width drags, and the
    // edges can be caught only in the 4 pixels outside.
    EXPECT_THAT(sweep(16, 5),
                ElementsAre(IsRun(80, 95, Zone::TrackZ), IsRun(96, 99, Zone::StartEdgeBot),
                            IsRun(100, 116, Zone::DragZone), IsRun(117, 120, Zone::EndEdgeBot),
                            IsRun(121, 136, Zone::TrackZ)));
}

struct ArrangeHitTest : WindowTest {
    // Takes screen coordinates, as does the hit test, so positions within the view need the view's
    // origin added.
    Zone ZoneAt(Point screen) { return HitTestArrangeZone(POINT{screen.x, screen.y}).zone; }

    Track& track = AddTrack(project(), "Drums");
};

TEST_F(ArrangeHitTest, ThePixelsOfAnItemGiveItsZones)
{
    using testing::ElementsAre;
    const Item& item = AddAudioItem(track, 1.0, 0.3);
    const Rect bounds = host.layout.BoundsOf(item);
    // The runs expected below hold for this width only, as the bands grow with it.
    ASSERT_EQ(bounds.width, 30);
    const int l = bounds.x;
    const int r = bounds.Right();
    const auto row = [&](int y) {
        return Sweep(l - 8, r + 8, [&](int x) { return ZoneAt({x, y}); });
    };

    // Labels are drawn above the items here: the upper band is the label's.
    EXPECT_THAT(
        row(bounds.y - 2),
        ElementsAre(IsRun(l - 8, l - 5, Zone::TrackZ), IsRun(l - 4, l - 1, Zone::StartEdgeBot),
                    IsRun(l, l + 3, Zone::StartEdgeTop), IsRun(l + 4, r - 4, Zone::DragZone),
                    IsRun(r - 3, r, Zone::EndEdgeTop), IsRun(r + 1, r + 4, Zone::EndEdgeBot),
                    IsRun(r + 5, r + 8, Zone::TrackZ)));
    EXPECT_THAT(row(bounds.Center().y), ElementsAre(IsRun(l - 8, l - 6, Zone::TrackZ),
                                                    IsRun(l - 5, l + 4, Zone::StartEdgeBot),
                                                    IsRun(l + 5, r - 5, Zone::SelectZone),
                                                    IsRun(r - 4, r + 4, Zone::EndEdgeBot),
                                                    IsRun(r + 5, r + 8, Zone::TrackZ)));
    // The fade handles of an item without fades reach 3 pixels before it and 4 after it.
    EXPECT_THAT(
        row(bounds.y + 3),
        ElementsAre(IsRun(l - 8, l - 6, Zone::TrackZ), IsRun(l - 5, l - 4, Zone::StartEdgeBot),
                    IsRun(l - 3, l + 7, Zone::FadeZone), IsRun(l + 8, r - 8, Zone::SelectZone),
                    IsRun(r - 7, r + 4, Zone::FadeZone), IsRun(r + 5, r + 8, Zone::TrackZ)));

    // One pixel left of the view there is no zone, while empty space inside it still counts as
    // track.
    const Rect view = host.layout.ClientBounds();
    EXPECT_EQ(ZoneAt({view.x - 1, bounds.y}), Zone::Nozone);
    EXPECT_EQ(ZoneAt({view.x + 5, view.Bottom() - 30}), Zone::TrackZ);
}

TEST_F(ArrangeHitTest, EnvelopePointsComeFirstAndAreTheirOwnZones)
{
    Envelope& volume =
        AddEnvelope(track, "<VOLENV2", {{.time = 2.0, .value = 1.0}, {.time = 4.0, .value = 1.0}});
    const Rect lane = host.layout.BoundsOf(volume);
    ASSERT_GT(lane.height, 0);
    const Point screen = host.layout.PointAt(track, 2.0);
    const Rect view = host.layout.ClientBounds();
    // The height is relative to the arrange view; adding the view's top gives the screen row.
    const int pointY = view.y + EnvelopeValueToArrangeY(volume.Handle(), 1.0);

    const ArrangeHit onPoint = HitTestArrangeZone(POINT{screen.x + 5, pointY});
    EXPECT_EQ(onPoint.zone, Zone::EnvelopePoint);
    EXPECT_EQ(onPoint.envelope, volume.Handle());
    EXPECT_EQ(onPoint.pointIndex, 0);
    // The point reaches 5 pixels sideways. One pixel further the line itself is hit, and at 100
    // pixels, still on the flat stretch between both points, 10 pixels above it is the edit zone
    // and 20 the bare lane.
    EXPECT_EQ(ZoneAt({screen.x + 6, pointY}), Zone::EnvelopeSeg);
    EXPECT_EQ(ZoneAt({screen.x + 100, pointY - 10}), Zone::EnvelopeSegEdit);
    EXPECT_EQ(ZoneAt({screen.x + 100, pointY - 20}), Zone::EnvelopeLaneZ);
}

TEST_F(ArrangeHitTest, TheRateHandleBesideAStretchMarkerIsItsZone)
{
    Item& item = AddAudioItem(track, 1.0, 2.0);
    Take& take = *item.takes.front();
    for (const double position : {0.5, 1.5})
        take.InsertStretchMarker({.position = position, .sourcePosition = position});
    project().Changed();
    const Rect bounds = host.layout.BoundsOf(item);
    // The second marker lies 1.5 s into an item that starts at 1.0, hence 2.5. Equal steps in
    // position and source keep the rate normal.
    const int marker = host.layout.PointAt(track, 2.5).x;
    // At the normal rate the handle is halfway down the lane.
    const int handle = bounds.y + bounds.height / 2;

    EXPECT_EQ(ZoneAt({marker - 4, handle}), Zone::StrechMarker);
    EXPECT_EQ(ZoneAt({marker + 4, handle + 5}), Zone::StrechMarker);
    // Too far below the handle, or too far beside it, the item's own zone shows through.
    EXPECT_EQ(ZoneAt({marker - 4, handle + 12}), Zone::SelectZone);
    EXPECT_EQ(ZoneAt({marker - 20, handle}), Zone::SelectZone);
}

TEST_F(ArrangeHitTest, ATakeEnvelopePointIsFoundAtItsTimeUnderThePlayrate)
{
    Item& item = AddAudioItem(track, 3.0, 4.0);
    item.takes.front()->playrate = 2.0;
    Envelope& volume = AddEnvelope(*item.takes.front(), "<VOLENV", {{2.0, 1.0}, {6.0, 1.0}});
    project().Changed();
    // At double playrate the point stored at 2.0 lies 1 s into the item, at 3.0 + 2.0 / 2 = 4.0;
    // the one at 6.0 lies at 6.0.
    const Point point = host.layout.PointAt(track, 4.0);
    const int y = host.layout.ClientBounds().y + EnvelopeValueToArrangeY(volume.Handle(), 1.0);

    const ArrangeHit hit = HitTestArrangeZone(POINT{point.x, y});
    EXPECT_EQ(hit.zone, Zone::EnvelopePoint);
    EXPECT_EQ(hit.envelope, volume.Handle());
    EXPECT_EQ(hit.pointIndex, 0);
    EXPECT_EQ(HitTestArrangeZone(POINT{host.layout.PointAt(track, 6.0).x, y}).pointIndex, 1);
}

TEST_F(ArrangeHitTest, OnlyATakeEnvelopesPointIsGivenAColumn)
{
    Item& item = AddAudioItem(track, 3.0, 4.0);
    Envelope& takeVolume = AddEnvelope(*item.takes.front(), "<VOLENV", {{1.0, 1.0}});
    Envelope& trackPan = AddEnvelope(track, "<PANENV2", {{1.0, 0.0}});
    project().Changed();
    const int viewLeft = host.layout.ClientBounds().x;

    // The column counts from the view's left edge: 1.0 in the take is 4.0 in the project. For a
    // track envelope only the height is filled in, so callers must check the column before using
    // it.
    const EnvelopePointInView onTake = EnvelopeValueToArrangeXY(takeVolume.Handle(), 1.0, 1.0);
    ASSERT_TRUE(onTake.x);
    EXPECT_EQ(viewLeft + *onTake.x, host.layout.PointAt(track, 4.0).x);
    EXPECT_EQ(onTake.y, EnvelopeValueToArrangeY(takeVolume.Handle(), 1.0));
    EXPECT_FALSE(EnvelopeValueToArrangeXY(trackPan.Handle(), 1.0, 0.0).x);
}

} // namespace
} // namespace orvik
