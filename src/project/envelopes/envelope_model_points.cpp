/*
 * Edits and queries the model's own point list, and looks up points in the host. Times in m_points
 * are relative to m_itemPosition, while callers pass and receive times with that position added.
 * Inserting a point or changing its time clears m_pointsSorted, and SortPoints has to run before
 * code relies on the order. The searches by time near the end go to the host's points instead, so
 * they do not see edits that are still uncommitted.
 */
#include "base/numbers.h"
#include "platform/reaper/functions.h"
#include "platform/reaper/properties.h"
#include "project/envelopes/envelope_curve.h"
#include "project/envelopes/envelope_model.h"

#include <algorithm>

namespace orvik {
namespace {

void SortByTime(std::vector<EnvelopePointRecord>& points)
{
    // The sort is stable because several points may share one time, and their order decides which
    // value comes before the jump and which after it.
    std::ranges::stable_sort(points, {}, &EnvelopePointRecord::time);
}

} // namespace

double EnvelopeModel::ValueAt(double time, bool fromPoints) const
{
    // The host can answer as long as no value has been changed here. After InsertPoint or SetPoint
    // its curve is out of date, so the model's own list is evaluated.
    if (!fromPoints && !m_valuesChanged)
        return GetHostPoints().Evaluate(time);

    std::vector<EnvelopePointRecord> sorted;
    // This method is const, so an unsorted list is sorted in a copy and m_points keeps its order
    // and indexes.
    if (!m_pointsSorted) {
        sorted = m_points;
        SortByTime(sorted);
    }
    return EvaluateCurve(m_pointsSorted ? m_points : sorted, time - m_itemPosition, GetScale(),
                         {.min = GetHeaderMinValue(), .max = GetHeaderMaxValue()});
}

bool EnvelopeModel::IsValidPointIndex(int index) const
{
    return IsIndexInRange(index, CountPoints());
}

std::optional<EnvelopePointRecord> EnvelopeModel::GetPoint(int index) const
{
    if (!IsValidPointIndex(index))
        return std::nullopt;
    EnvelopePointRecord point = m_points[index];
    point.time += m_itemPosition;
    return point;
}

std::optional<int> EnvelopeModel::FindEarliestPoint() const
{
    if (m_points.empty())
        return std::nullopt;
    const auto earliest = std::ranges::min_element(m_points, {}, &EnvelopePointRecord::time);
    return static_cast<int>(earliest - m_points.begin());
}

// Looks only at the given index and those after it, comparing times exactly. For times 1, 2, 2, 3
// and index 1 the result is 2. In an unsorted list equal times may lie apart, so the search then
// runs to the end.
std::optional<int> EnvelopeModel::GetLastPointAtSameTime(int index) const
{
    if (!IsValidPointIndex(index))
        return std::nullopt;
    int last = index;
    for (int later = index + 1; later < CountPoints(); ++later) {
        if (m_points[later].time == m_points[index].time)
            last = later;
        else if (m_pointsSorted)
            break;
    }
    return last;
}

// A track envelope has no item and is therefore never outside. For an item at 10 with a length of
// 4, time 15 becomes 5 and lies outside 0 to 4.
bool EnvelopeModel::IsOutsideItem(double time) const
{
    MediaItem_Take* take = GetTake();
    return take && !IsBetween(time - m_itemPosition, 0.0,
                              GetNumber(reaper::GetMediaItemTake_Item(take), "D_LENGTH"));
}

// An index past the end appends the point, but a negative one is refused. The clamp test needs the
// time as the caller gave it, so it comes before the item position is subtracted.
bool EnvelopeModel::InsertPoint(int index, EnvelopePointRecord point, PointRules rules)
{
    if (index < 0 || (rules.clampToItem && IsOutsideItem(point.time)))
        return false;
    point.time -= m_itemPosition;
    if (rules.snapPitch)
        point.value = SnapPitchValue(point.value);
    m_points.insert(m_points.begin() + std::min(index, CountPoints()), std::move(point));
    m_pointsSorted = false;
    m_valuesChanged = true;
    m_changed = true;
    return true;
}

// Fields left out of the change keep their values. The checks come before the first write, so a
// refused change leaves the point as it was.
bool EnvelopeModel::SetPoint(int index, const PointChange& change, PointRules rules)
{
    if (!IsValidPointIndex(index) ||
        (rules.clampToItem && change.time && IsOutsideItem(*change.time)))
        return false;

    EnvelopePointRecord& point = m_points[index];
    if (change.time) {
        point.time = *change.time - m_itemPosition;
        m_pointsSorted = false;
    }
    if (change.value)
        point.value = rules.snapPitch ? SnapPitchValue(*change.value) : *change.value;
    point.shape = change.shape.value_or(point.shape);
    point.tension = change.tension.value_or(point.tension);
    m_valuesChanged = true;
    m_changed = true;
    return true;
}

bool EnvelopeModel::SetPointSelected(int index, bool selected)
{
    if (!IsValidPointIndex(index))
        return false;
    if (m_points[index].selected != selected) {
        m_points[index].selected = selected;
        m_changed = true;
    }
    return true;
}

void EnvelopeModel::UnselectAllPoints()
{
    for (EnvelopePointRecord& point : m_points)
        point.selected = false;
    m_changed = true;
}

void EnvelopeModel::SortPoints()
{
    if (!m_pointsSorted)
        SortByTime(m_points);
    m_pointsSorted = true;
}

std::optional<int> EnvelopeModel::FindPointBefore(double time, double offset) const
{
    return FindEnvelopePointBefore(m_envelope, time, offset);
}

std::optional<int> EnvelopeModel::FindPointAfter(double time, double offset) const
{
    return HostPoints{m_envelope, offset}.FindAfter(time);
}

std::optional<int> EnvelopeModel::FindPointNearTime(double time, double tolerance) const
{
    return GetHostPoints().FindNear(time, tolerance);
}

std::optional<int> EnvelopeModel::FindNearestPoint(double time) const
{
    const HostPoints host = GetHostPoints();
    const std::optional<int> before = host.FindBefore(time);
    // Without a point before the time this is 0, the first point. If it cannot be read, the point
    // before is the answer, or nothing when there is none. With points at 1 and 4, time 2 gives
    // the first and time 3.5 the second.
    const int next = before.value_or(-1) + 1;
    const std::optional<EnvelopePointRecord> nextPoint = host.Read(next);
    if (!nextPoint)
        return before;
    const std::optional<EnvelopePointRecord> previous = host.Read(next - 1);
    if (previous && NearerValue(time, previous->time, nextPoint->time) == previous->time)
        return before;
    return next;
}

PointRange EnvelopeModel::GetPointRange(TimeRange range) const
{
    return HostPoints{m_envelope}.FindRange(range);
}

} // namespace orvik
