/*
 * Moves envelope points up or down during a drag, either the segment recorded when the drag began
 * or the points in the razor areas that touch the envelope. Between calls the starting values live
 * in m_drag or, for the razor areas of track envelopes, in g_RazorCache. New values come from
 * these saved values plus the delta, not from the current ones, so repeated calls do not add up.
 * An area without edge points is given them first and is left out of that call's move.
 */
#include "platform/reaper/functions.h"
#include "project/envelopes/envelope_lane.h"
#include "project/envelopes/envelope_model.h"
#include "project/envelopes/envelope_options.h"
#include "project/items/item_extent.h"
#include "project/razor/razor_cache.h"

#include <algorithm>
#include <array>

namespace orvik {
namespace {

constexpr double kEdgeTolerance = 1e-6;

struct AreaEdgePoint {
    double time = 0.0;
    /// The point that stands there already.
    std::optional<int> index;
};

std::array<AreaEdgePoint, 4> FindEdgePoints(const HostPoints& host, TimeRange area)
{
    const double transition = GetEnvelopeTransitionSeconds();
    const auto at = [&](double time) {
        return AreaEdgePoint{time, host.FindNear(time, kEdgeTolerance)};
    };
    return {at(area.start - transition), at(area.start + transition), at(area.end - transition),
            at(area.end + transition)};
}

} // namespace

void EnvelopeModel::BeginSegmentDrag(double time)
{
    const HostPoints host = GetHostPoints();
    const std::optional<int> left = host.FindAtOrBefore(time);
    const std::optional<int> right = host.FindAfter(time);

    m_drag.hasSegment = true;
    m_drag.leftIndex = left;
    m_drag.rightIndex = right;
    m_drag.segmentKind = SegmentKind::BetweenPoints;
    if (!left)
        m_drag.segmentKind = SegmentKind::BeforeFirstPoint;
    else if (!right)
        m_drag.segmentKind = SegmentKind::AfterLastPoint;

    // The right point's value is the second, also when there is no left point.
    m_drag.segmentValues.clear();
    for (const std::optional<int>& index : {left ? left : right, right}) {
        if (const std::optional<EnvelopePointRecord> point = host.Read(index.value_or(-1)))
            m_drag.segmentValues.push_back(point->value);
    }
}

// A take envelope is also hit by an area that holds its item, and that area is cut to the item: 1
// to 5 over an item from 2 to 4 gives 2 to 4. A span for the envelope itself is checked first and
// keeps the area's full time.
std::vector<TimeRange> EnvelopeModel::GetRazorRanges() const
{
    std::vector<TimeRange> ranges;
    if (!IsEnvelopeLaneShown(m_envelope))
        return ranges;

    MediaItem* item = IsTakeEnvelope() ? reaper::GetMediaItemTake_Item(m_take) : nullptr;
    for (const RazorArea& area : g_RazorCache) {
        if (area.FindSpan(m_envelope)) {
            ranges.push_back(area.Time());
        } else if (item && area.HoldsItem(item)) {
            const TimeRange itemTime = GetItemTimeRange(item);
            ranges.push_back(
                {std::max(area.startTime, itemTime.start), std::min(area.endTime, itemTime.end)});
        }
    }
    return ranges;
}

std::span<const double> EnvelopeModel::GetSavedAreaValues(TimeRange area)
{
    if (!m_drag.takeEnvelopeDrag) {
        for (const RazorArea& cached : g_RazorCache) {
            if (const RazorEnvelopeSpan* span = cached.FindSpan(m_envelope);
                span && cached.Time() == area)
                return span->pointValues;
        }
        return {};
    }

    const auto saved = std::ranges::find(m_drag.savedAreas, area, &EnvelopeDrag::SavedArea::time);
    if (saved != m_drag.savedAreas.end())
        return saved->values;
    // The first request reads the points as they stand now and later ones get the same values
    // back, so it has to come before the area's points move.
    m_drag.savedAreas.push_back({area, ReadRazorSpan(m_envelope, area).pointValues});
    return m_drag.savedAreas.back().values;
}

void EnvelopeModel::DragVertically(double delta)
{
    if (m_drag.segmentMode) {
        ApplyDragDelta(delta, {}, m_drag.segmentValues);
        return;
    }

    // An earlier segment drag may have left one of the end kinds here, which would make
    // ApplyDragDelta move a single end point instead of the area's points.
    m_drag.segmentKind = SegmentKind::BetweenPoints;
    std::vector<TimeRange> movable;
    bool pointsAdded = false;
    for (const TimeRange area : GetRazorRanges()) {
        if (HasAreaEdgePoints(area))
            movable.push_back(area);
        else
            pointsAdded |= EnvelopeModel{m_envelope}.AddAreaEdgePoints(area);
    }

    // The values are saved anew before any area moves.
    if (pointsAdded && m_drag.takeEnvelopeDrag)
        ClearSavedAreaValues();
    else if (pointsAdded)
        g_RazorCache = BuildRazorCache();

    for (const TimeRange area : movable)
        ApplyDragDelta(delta, area, GetSavedAreaValues(area));
}

void EnvelopeModel::ApplyDragDelta(double delta, TimeRange area,
                                   std::span<const double> savedValues)
{
    if (savedValues.empty())
        return;

    const HostPoints host = GetHostPoints();
    const EnvelopeScale scale = GetScale();
    // The delta is in normalized units: a saved 0.5 becomes 0.7 with a delta of 0.2, then 0.8 with
    // 0.3 on the next call. A mute point jumps to one end of its range by the sign alone, and zero
    // counts as down.
    const auto move = [&](int index, double saved) {
        if (GetType() == EnvelopeType::Mute)
            host.SetValue(index, delta > 0.0 ? scale.range.max : scale.range.min);
        else
            host.SetValue(index, scale.ToValue(scale.ToNormalized(saved) + delta));
    };

    if (m_drag.segmentKind == SegmentKind::BeforeFirstPoint) {
        move(0, savedValues.back());
    } else if (m_drag.segmentKind == SegmentKind::AfterLastPoint) {
        move(host.Count() - 1, savedValues.front());
    } else if (m_drag.segmentKind == SegmentKind::BetweenPoints) {
        const auto [first, last] = m_drag.segmentMode
                                       ? PointRange{m_drag.leftIndex, m_drag.rightIndex}
                                       : host.FindRange(area);
        if (!first || !last)
            return;
        // Points and saved values are paired by position. With points 3 to 6 and three saved
        // values, points 3, 4 and 5 move and 6 stays.
        const int count = std::min(*last - *first + 1, static_cast<int>(savedValues.size()));
        for (int offset = 0; offset < count; ++offset)
            move(*first + offset, savedValues[offset]);
    }
}

bool EnvelopeModel::HasAreaEdgePoints(TimeRange area) const
{
    const auto [beforeStart, afterStart, beforeEnd, afterEnd] =
        FindEdgePoints(GetHostPoints(), area);
    // The last edge point may be missing where it would fall outside the take's item, because
    // AddAreaEdgePoints leaves it out there too.
    return beforeStart.index && afterStart.index && beforeEnd.index &&
           (afterEnd.index || IsOutsideItem(afterEnd.time));
}

bool EnvelopeModel::AddAreaEdgePoints(TimeRange area)
{
    if (area.start + kEdgeTolerance >= area.end || *this == EnvelopeModel{})
        return false;

    // The host keeps the curve as it was until the commit, so each new point lies on it.
    const HostPoints host = GetHostPoints();
    const std::array<AreaEdgePoint, 4> edges = FindEdgePoints(host, area);
    UnselectAllPoints();
    for (const AreaEdgePoint& edge : edges) {
        if (edge.index) {
            SetPoint(*edge.index, {.time = edge.time, .shape = GetDefaultShape()},
                     {.clampToItem = true});
        } else {
            // Appending keeps the indexes of the points already in the list, so an edge.index
            // found before the loop still holds for later edges. SortPoints restores the order
            // afterwards.
            InsertPoint(
                CountPoints(),
                {.time = edge.time, .value = host.Evaluate(edge.time), .shape = GetDefaultShape()},
                {.clampToItem = &edge == &edges.back()});
        }
    }
    SortPoints();
    return Commit(CommitMode::Force);
}

} // namespace orvik
