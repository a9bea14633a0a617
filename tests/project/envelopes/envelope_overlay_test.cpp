#include "project/envelopes/envelope_model.h"
#include "tests/project/geometry/overlay_test.h"

namespace orvik {
namespace {

using namespace standin;

constexpr COLORREF kHighlight = RGB(0x38, 0x73, 0xFF);

struct EnvelopeOverlay : OverlayTest {
    /// Whether there is a highlight within two rows of a pan value.
    bool IsHighlighted(const Envelope& pan, double time, double value)
    {
        const Rect lane = host.layout.BoundsOf(pan);
        const int x = host.layout.PointAt(track, time).x;
        // Maps pan from -1..1 onto the lane, counted up from its bottom: 0.8 lies at nine tenths
        // of the height.
        const int y = lane.Bottom() - static_cast<int>((value + 1.0) / 2.0 * lane.height);
        const Screenshot shot = Capture(ArrangeView());
        return std::ranges::any_of(std::views::iota(y - 2, y + 3), [&](int row) {
            return shot.At({x, row}) == kHighlight;
        });
    }
};

TEST_F(EnvelopeOverlay, TheSegmentUnderTheMouseIsHighlightedOnATakeAtAnyPlayrate)
{
    track.heightOverride = 200;
    Take& take = *AddAudioItem(track, 1.0, 6.0).ActiveTake();
    take.playrate = 2.0;
    const Envelope& pan =
        AddEnvelope(take, "<PANENV", {{2.0, -0.8, point_shape::kFastEnd}, {6.0, 0.8}, {10.0, 0.0}});

    EnvelopeModel model{pan.Handle()};
    // The drag takes its time from the mouse, so the pointer must be in place before
    // BeginSegmentDrag.
    MoveMouse(host.layout.PointAt(track, 3.0));
    model.BeginSegmentDrag();
    model.SetSegmentMode(true);
    const TimeRange segment = model.GetDragSegment().value().time;
    // Given in project time: take times 2.0 and 6.0 become 1 + 2 / 2 = 2.0 and 1 + 6 / 2 = 4.0.
    EXPECT_EQ(segment, (TimeRange{2.0, 4.0}));

    PaintOverArrange(
        [&](gfx::Canvas& canvas) { EXPECT_TRUE(model.PaintDragOverlay(canvas, segment)); });
    SaveScreenshot("envelope_segment_overlay");
    EXPECT_TRUE(IsHighlighted(pan, 2.0, -0.8));
    // The curve's shape counts: halfway through the segment it has only reached -0.6, whereas a
    // straight line would pass through 0.0, which must stay unpainted.
    EXPECT_TRUE(IsHighlighted(pan, 3.0, -0.6));
    EXPECT_TRUE(IsHighlighted(pan, 4.0, 0.8));
    EXPECT_FALSE(IsHighlighted(pan, 3.0, 0.0));
    EXPECT_FALSE(IsHighlighted(pan, 5.0, 0.4));
}

TEST_F(EnvelopeOverlay, AnAreaIsHighlightedFromEdgeToEdge)
{
    Envelope& pan =
        AddEnvelope(track, "<PANENV2",
                    {{0.5, 0.5}, {2.0, 0.5, point_shape::kSlowStartEnd}, {4.0, -0.5}, {7.0, -0.5}});
    pan.laneHeight = 150;
    pan.Changed();

    const EnvelopeModel model{pan.Handle()};
    PaintOverArrange([&](gfx::Canvas& canvas) {
        EXPECT_TRUE(model.PaintDragOverlay(canvas, {1.0, 5.0}));
        // No point lies between 6.0 and 6.5, so the result is false, yet the curve there is still
        // painted: 6.2 is expected to be highlighted below.
        EXPECT_FALSE(model.PaintDragOverlay(canvas, {6.0, 6.5}));
    });
    SaveScreenshot("envelope_area_overlay");
    for (const double time : {0.7, 1.1, 3.0, 4.9, 5.5, 6.2})
        EXPECT_EQ(IsHighlighted(pan, time, model.ValueAt(time)), time != 0.7 && time != 5.5)
            << time;
}

TEST_F(EnvelopeOverlay, ACurveCostsAFewCallsForEachVisibleColumn)
{
    const EnvelopeModel model{AddEnvelope(track, "<PANENV2", {{0.0, -1.0}, {9.0, 1.0}}).Handle()};
    PaintOverArrange([&](gfx::Canvas& canvas) {
        const std::uint64_t before = host.calls.Count();
        // The range is vastly wider than the view. Work has to be limited to the visible columns,
        // or the number of calls would grow with the length of the range.
        model.PaintCurve(canvas, {-1e6, 1e6}, {});
        EXPECT_LT(host.calls.Count() - before, 5U * canvas.Width());
    });
}

TEST_F(EnvelopeOverlay, ALaneIsVisibleWhereverItIsScrolledIntoView)
{
    std::vector<Track*> tracks;
    for (int count = 0; count < 40; ++count)
        tracks.push_back(&AddTrack(project()));
    Track& distant = *tracks[20];
    const EnvelopeModel lane{AddEnvelope(distant, "<PANENV2", {{0.0}}).Handle()};
    const EnvelopeModel lateTake{
        AddEnvelope(*AddAudioItem(distant, 100.0, 1.0).ActiveTake(), "<PANENV", {{0.0}}).Handle()};
    EXPECT_FALSE(lane.GetLaneScreenRange().visible);

    host.layout.ScrollTo(Axis::Vertical, host.layout.TrackY(distant));
    EXPECT_TRUE(lane.GetLaneScreenRange().visible);
    // The take's track is now in view, but the take starts at 100 and is still outside the visible
    // times. Both directions have to fit.
    EXPECT_FALSE(lateTake.GetLaneScreenRange().visible);
    host.layout.ShowTime(98.0, 108.0);
    EXPECT_TRUE(lateTake.GetLaneScreenRange().visible);
}

} // namespace
} // namespace orvik
