/*
 * Checks the arithmetic that ties times, pixels, items, take lanes and track spacers together in
 * the arrange view. Tests set up a track in the test host, set the options that affect the layout,
 * and compare the answers with positions worked out by hand or read from the host's own layout.
 * Several cases depend on the view's default zoom of 100 pixels per second, where 0.01 s is one
 * pixel. Most limits are tried on both sides, since rounding and ties decide the result there.
 */
#include "core/host/theme_metrics.h"
#include "project/geometry/arrange_mouse.h"
#include "project/geometry/arrange_rects.h"
#include "project/geometry/item_labels.h"
#include "project/geometry/snapping.h"
#include "project/geometry/take_lanes.h"
#include "project/geometry/track_rows.h"
#include "project/items/stretch_marker_search.h"
#include "tests/support/window_test.h"

namespace orvik {
namespace {

using namespace standin;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

struct ArrangeGeometry : WindowTest {
    /// An item of that many pixels' height, at the top of its track.
    Item& AddTakes(int count, int height)
    {
        // Without labels and gaps the item fills the track's whole height, so lane sizes follow
        // from the height passed in.
        host.config.Set("labelitems2", 0);
        host.config.Set("trackitemgap", 0);
        track.heightOverride = height;
        Item& item = AddAudioItem(track, 0.0, 1.0);
        for (int take = 1; take < count; ++take)
            AddAudioTake(item, "audio.wav");
        return item;
    }

    Track& track = AddTrack(project());
};

TEST_F(ArrangeGeometry, TimeAndColumnsFollowTheView)
{
    // Sixteen seconds over 800 pixels make 50 pixels per second. 9.999 then lies a twentieth of a
    // pixel left of the view: column -1 for one function, offset 0 for the other.
    SetArrangeViewRange({10.0, 26.0});
    EXPECT_EQ(GetArrangeViewRange(), (TimeRange{10.0, 26.0}));
    EXPECT_EQ(TimeToArrangeX(26.0), 800);
    EXPECT_EQ(TimeToArrangeX(9.999), -1);
    EXPECT_EQ(TimeToViewOffsetX(9.999), 0);
    EXPECT_DOUBLE_EQ(ArrangeXToTime(100), 12.0);
}

TEST_F(ArrangeGeometry, TheEditCursorFollowsTheMouseInsideTheViewOnly)
{
    MoveMouse(host.layout.PointAt(track, 2.02));
    MoveEditCursorToMouse(false);
    EXPECT_DOUBLE_EQ(project().editCursor, 2.02);
    // With the flag set the cursor snaps to the grid, from 2.02 to 2.0.
    MoveEditCursorToMouse(true);
    EXPECT_DOUBLE_EQ(project().editCursor, 2.0);

    const Rect view = host.layout.ClientBounds();
    for (const Point outside :
         {Point{view.Right() + 2, view.y + 9}, Point{view.x + 100, view.y - 5}}) {
        MoveMouse(outside);
        MoveEditCursorToMouse(false);
        EXPECT_DOUBLE_EQ(project().editCursor, 2.0);
    }
    // The mouse still rests 5 pixels above the view and 100 pixels from its left, which the ruler
    // option turns into 1.0 s.
    EXPECT_THAT(TimeUnderMouse({.allowRuler = true}),
                testing::Optional(FieldsAre(1.0, testing::_, true)));
}

TEST_F(ArrangeGeometry, ItemsAreFoundBesideAndAboveThePoint)
{
    const Item& first = AddAudioItem(track, 1.0, 1.0);
    // The gap of 0.06 s is 6 pixels wide, so a point within it can be near both items.
    const Item& second = AddAudioItem(track, 2.06, 1.0);
    const Rect bounds = host.layout.BoundsOf(first);
    const int y = bounds.Center().y;

    EXPECT_THAT(GetItemsNearPoint({bounds.x - 8, y}, 8), IsEmpty());
    EXPECT_THAT(GetItemsNearPoint({bounds.x - 7, bounds.y - 5}, 8), ElementsAre(first.Handle()));
    EXPECT_THAT(GetItemsNearPoint({bounds.Right() + 2, y}, 8),
                ElementsAre(first.Handle(), second.Handle()));
    // One pixel past the first item and five before the second, the second is still the one
    // returned.
    EXPECT_EQ(FindItemNearPoint({bounds.Right() + 1, y}), second.Handle());

    MoveMouse({bounds.Right() + 4, y});
    EXPECT_THAT(DistanceToSnapTarget(2.045), FieldsAre(2.06, 1));
}

TEST_F(ArrangeGeometry, TheGridIsMeasuredEvenWithSnappingOff)
{
    const int flags = host.config.Get("projshowgrid") | 0x100;
    host.config.Set("projshowgrid", flags);
    // The grid line at 2.0 is 3.5 pixels away, which comes out as 3. The flags must read the same
    // after the measurement.
    EXPECT_EQ(PixelsToGridSnap(2.035), 3);
    EXPECT_EQ(host.config.Get("projshowgrid"), flags);
}

TEST_F(ArrangeGeometry, ALabelNeedsTextAndRoom)
{
    host.config.Set("itemlabel_minheight", 10);
    const int line = GetThemeFontLineHeight();
    const struct {
        int options;
        int roomBelow;
        bool shown;
    } cases[] = {{8, 10, true},       {8, 9, false},          {1, 50, false},
                 {8 + 16, 50, false}, {8 + 16 + 4, 50, true}, {8 + 32, 27, false},
                 {8 + 32, 28, true}};
    for (const auto& [options, roomBelow, shown] : cases) {
        host.config.Set("labelitems2", options);
        EXPECT_EQ(GetItemLabelHeight(line + roomBelow).labelHeight, shown ? line : 0) << options;
    }
}

TEST_F(ArrangeGeometry, TakesShareTheirItemUntilTheLanesGetTooThin)
{
    // Four takes in 100 pixels get 25 each. Ten takes in 110 do not share: the active one has the
    // full height and the last an empty span, while eleven in 66 still get 6 each.
    const struct {
        int takes;
        int height;
        VerticalSpan active;
        VerticalSpan last;
    } cases[] = {
        {4, 100, {0, 25}, {75, 25}},
        {3, 101, {0, 33}, {66, 34}},
        {10, 110, {0, 110}, {0, 0}},
        {11, 66, {0, 6}, {60, 6}},
    };
    for (const auto& [takes, height, active, last] : cases) {
        Item& item = AddTakes(takes, height);
        item.activeTake = 0;
        EXPECT_EQ(GetTakeLaneRect(item.ActiveTake()->Handle()), active) << takes;
        EXPECT_EQ(GetTakeLaneRectByIndex(item.Handle(), takes - 1), last) << takes;
    }

    const Item& item = AddTakes(3, 101);
    // The envelope's span is smaller than its lane: the last lane starts at 66 and is 34 high,
    // while the envelope starts 4 lower and is 25 high.
    EXPECT_EQ(GetTakeLaneRectForEnvelopeByIndex(item.Handle(), 2), (VerticalSpan{70, 25}));
    EXPECT_THAT(GetTakeAtLaneY(item.Handle(), 33, track.Handle(), 101),
                FieldsAre(item.TakeAt(1)->Handle(), 1));
}

TEST_F(ArrangeGeometry, ASpacerPassesOverHiddenTracksAndGoesByOneLane)
{
    track.spacerAbove = 1;
    Track& below = AddTrack(project());
    below.heightOverride = 100;
    host.config.Set("trackgapmax", 40);
    // The spacer belongs to the track above while that one is shown; once it is hidden, the next
    // track takes it over.
    EXPECT_EQ(GetSpacerHeightAboveTrack(below.Handle()), 0);

    track.shownInPanel = false;
    below.itemPlacement = item_placement::kFixedLanes;
    // Four lanes in 100 pixels give a spacer of 25. One lane would give 100 and is limited to 40,
    // and a count of zero behaves like one.
    for (const auto& [lanes, height] : {std::pair{4, 25}, {1, 40}, {0, 40}}) {
        below.fixedLaneCount = lanes;
        project().Changed();
        EXPECT_EQ(GetSpacerHeightAboveTrack(below.Handle()), height) << lanes;
    }
}

TEST_F(ArrangeGeometry, TheNearestStretchMarkerIsTheLaterOneOnATie)
{
    MediaItem_Take* take = AddAudioItem(track, 0.0, 9.0).ActiveTake()->Handle();
    EXPECT_EQ(NearestStretchMarkerIndex(take, 1.0), std::nullopt);
    for (const double position : {1.0, 2.0, 4.0})
        reaper::SetTakeStretchMarker(take, -1, position, nullptr);
    // 2.9 is closer to the marker at 2.0, whereas 3.0 is equally far from 2.0 and 4.0 and goes to
    // the later one.
    for (const auto& [position, index] : {std::pair{0.0, 0}, {2.9, 1}, {3.0, 2}, {8.0, 2}})
        EXPECT_EQ(NearestStretchMarkerIndex(take, position), index) << position;
    EXPECT_EQ(StretchMarkerIndexBefore(take, 2.0), 0);
}

} // namespace
} // namespace orvik
