/*
 * Finds where the envelope's lane stands on screen and which stretch a segment drag covers, and
 * hands the curve and the drag highlight to EnvelopePainter. The lane's rectangle is kept in
 * m_lane between calls, while its visibility is worked out anew each time. The segment methods
 * read the indexes and kind that BeginSegmentDrag stored in m_drag.
 */
#include "base/numbers.h"
#include "core/host/host_windows.h"
#include "core/host/scroll_bars.h"
#include "platform/reaper/functions.h"
#include "project/envelopes/envelope_lane.h"
#include "project/envelopes/envelope_model.h"
#include "project/envelopes/envelope_painter.h"
#include "project/geometry/arrange_mouse.h"
#include "project/geometry/screen_points.h"
#include "project/geometry/take_lanes.h"
#include "project/geometry/time_axis.h"
#include "project/items/item_extent.h"

namespace orvik {
namespace {

constexpr gfx::Paint kHighlight{.color = 0xFF3873FF};

TimeRange GetTakeTimeRange(MediaItem_Take* take)
{
    return GetItemTimeRange(reaper::GetMediaItemTake_Item(take));
}

bool IsInVisibleRows(VerticalSpan lane)
{
    const ScrollInfo scroll =
        GetWindowScrollInfo(GetArrangeWindow(), ScrollBar::Vertical).value_or(ScrollInfo{});
    // Lane positions are compared with a range that starts at 0, so they must be counted from the
    // top of the visible area and not from the scroll origin.
    return RangesOverlap(lane.top, lane.Bottom(), 0, scroll.page + kArrangeScrollBarWidth);
}

bool IsInVisibleTime(TimeRange range)
{
    const TimeRange view = GetArrangeViewRange();
    return RangesOverlap(range.start, range.end, view.start, view.end);
}

} // namespace

LaneOnScreen EnvelopeModel::GetLaneScreenRange(bool useCache) const
{
    if (!IsEnvelopeLaneShown(m_envelope))
        return {};

    MediaItem_Take* take = GetTake();
    // A caller that may have moved or resized the lane passes false to have the rectangle measured
    // again, and the fresh one is kept for later calls.
    if (!useCache || !m_lane) {
        m_lane = take ? GetTakeLaneRectForEnvelope(take)
                      : GetEnvelopeLaneExtent(m_envelope, LanePart::Used, GetTrack());
    }
    return {.lane = *m_lane,
            .visible = m_lane->height > 0 && IsInVisibleRows(*m_lane) &&
                       (!take || IsInVisibleTime(GetTakeTimeRange(take)))};
}

void EnvelopeModel::BeginSegmentDrag()
{
    // Used when no time is found under the mouse. Unless a point stands at or before -1, there is
    // then no left point and the drag takes the first point.
    constexpr double kBeforeProject = -1.0;
    const std::optional<MouseTime> mouse = TimeUnderMouse();
    BeginSegmentDrag(mouse ? mouse->time : kBeforeProject);
}

std::optional<DragSegment> EnvelopeModel::GetDragSegment() const
{
    if (!m_drag.hasSegment || !GetEnvelope())
        return std::nullopt;

    const HostPoints host{m_envelope};
    // A missing point yields the time of a default record. The end kinds below replace that
    // placeholder with the edge of the item, or for a track with 0 or the end of the view.
    const auto timeOf = [&](std::optional<int> index) {
        return host.Read(index.value_or(-1)).value_or(EnvelopePointRecord{}).time;
    };
    TimeRange time{timeOf(m_drag.leftIndex), timeOf(m_drag.rightIndex)};

    MediaItem_Take* take = GetTake();
    if (m_drag.segmentKind == SegmentKind::BeforeFirstPoint)
        time.start = take ? GetTakeTimeRange(take).start : 0.0;
    else if (m_drag.segmentKind == SegmentKind::AfterLastPoint)
        time.end = take ? GetTakeTimeRange(take).end : GetArrangeViewRange().end;
    return DragSegment{time, m_drag.leftIndex, m_drag.rightIndex};
}

void EnvelopeModel::PaintCurve(gfx::Canvas& canvas, TimeRange range, const gfx::Paint& paint) const
{
    EnvelopePainter{*this, canvas, paint}.DrawCurve(range);
}

PointRange EnvelopeModel::FindOverlayPoints(const HostPoints& points, TimeRange range) const
{
    if (!m_drag.segmentMode) {
        // Widens the range a little, so that a point right on its edge is not lost to rounding.
        constexpr double kTolerance = 1e-8;
        return points.FindRange({range.start - kTolerance, range.end + kTolerance});
    }
    // Before the first point the curve depends on that point alone, so it serves as both ends of
    // the range. The last point does the same on the other side.
    if (m_drag.segmentKind == SegmentKind::BeforeFirstPoint)
        return {m_drag.rightIndex, m_drag.rightIndex};
    if (m_drag.segmentKind == SegmentKind::AfterLastPoint)
        return {m_drag.leftIndex, m_drag.leftIndex};
    return {m_drag.leftIndex, m_drag.rightIndex};
}

bool EnvelopeModel::PaintDragOverlay(gfx::Canvas& canvas, TimeRange range) const
{
    if (!IsEnvelopeLaneShown(m_envelope))
        return false;
    return EnvelopePainter{*this, canvas, kHighlight}.DrawPiece(
        range, FindOverlayPoints(HostPoints{m_envelope}, range));
}

} // namespace orvik
