/*
 * Reads, searches and writes envelope points through the host's API, converting at that border
 * between plain seconds and amplitudes and the host's own times and value scaling. The
 * constructors fix the offset, playrate and scaling mode, and the other methods use them
 * unchanged. The searches rest on one host lookup by time plus a read of the found point's time,
 * which settles the edge cases. Writes leave sorting to the caller, and the free functions at the
 * end wrap one temporary object per call.
 */
#include "project/envelopes/host_points.h"

#include "base/numbers.h"
#include "core/host/config_variables.h"
#include "platform/reaper/handles.h"
#include "platform/reaper/properties.h"
#include "project/envelopes/envelope_owner.h"

#include <algorithm>
#include <cmath>

namespace orvik {
namespace {

// The host takes this flag by pointer, so it needs an address and cannot be a literal in the
// calls.
constexpr bool kNoSort = true;

} // namespace

HostPoints::HostPoints(TrackEnvelope* envelope)
    : m_envelope{IsValid(envelope) ? envelope : nullptr},
      m_sampleRate{GetConfigInt("projsrate", -1)}
{
    if (m_envelope)
        m_scalingMode = reaper::GetEnvelopeScalingMode(m_envelope);
    // For a take envelope whose item starts at 10 s with playrate 2, the project time 13 becomes
    // (13 - 10) * 2 = 6 for the host, and 10 + 6 / 2 = 13 on the way back. Without a parent take,
    // offset 0 and rate 1 leave times as they are.
    if (MediaItem_Take* take = GetEnvelopeParentTake(m_envelope)) {
        m_offset = GetNumber(reaper::GetMediaItemTake_Item(take), "D_POSITION");
        // Only a positive rate is taken, because FromHostTime divides by it.
        if (const double rate = GetNumber(take, "D_PLAYRATE"); rate > 0.0)
            m_rate = rate;
    }
}

HostPoints::HostPoints(TrackEnvelope* envelope, double offset) : HostPoints{envelope}
{
    // Only the offset is replaced; the playrate and the scaling mode found by the other
    // constructor still apply.
    m_offset = offset;
}

int HostPoints::Count() const
{
    return m_envelope ? reaper::CountEnvelopePoints(m_envelope) : 0;
}

std::optional<EnvelopePointRecord> HostPoints::Read(int index) const
{
    EnvelopePointRecord point;
    int shape = 0;
    if (!m_envelope || index < 0 ||
        !reaper::GetEnvelopePoint(m_envelope, index, &point.time, &point.value, &shape,
                                  &point.tension, &point.selected))
        return std::nullopt;
    point.time = FromHostTime(point.time);
    point.value = reaper::ScaleFromEnvelopeMode(m_scalingMode, point.value);
    point.shape = static_cast<PointShape>(shape);
    return point;
}

double HostPoints::Evaluate(double time) const
{
    double value = 0.0;
    // Without an envelope the value stays 0 and is still scaled below, so the caller gets a number
    // and no sign of failure.
    if (m_envelope) {
        reaper::Envelope_Evaluate(m_envelope, ToHostTime(time), m_sampleRate, 1, &value, nullptr,
                                  nullptr, nullptr);
    }
    return reaper::ScaleFromEnvelopeMode(m_scalingMode, value);
}

std::optional<int> HostPoints::FindAtOrBefore(double time) const
{
    return FindByHostTime(ToHostTime(time));
}

std::optional<int> HostPoints::FindBefore(double time) const
{
    // The host's lookup may return a point that lies exactly at the time asked for. With points at
    // host times 1 and 2 and a search before 2, the first probe finds the point at 2, which the
    // strict comparison rejects, and the probe just below 2 finds the one at 1.
    constexpr double kJustBefore = 1e-8;
    const double hostTime = ToHostTime(time);
    for (const double probe : {hostTime, hostTime - kJustBefore}) {
        const std::optional<int> index = FindByHostTime(probe);
        if (index && ReadHostTime(*index) < hostTime)
            return index;
    }
    return std::nullopt;
}

std::optional<int> HostPoints::FindAfter(double time) const
{
    // With no point at or before the time, -1 + 1 gives index 0, the first point.
    const int next = FindAtOrBefore(time).value_or(-1) + 1;
    // An index past the end reads as an empty optional, which never compares greater than a
    // number, so the result is empty too.
    return ReadHostTime(next) > ToHostTime(time) ? std::optional{next} : std::nullopt;
}

std::optional<int> HostPoints::FindNear(double time, double tolerance) const
{
    const double reach = std::abs(tolerance) + 1e-6;
    const std::optional<int> before = FindAtOrBefore(time);
    // Normally the second candidate is the next point. When nothing lies at or before the time,
    // the lookup at the far end of the reach finds a point after it, if there is one.
    const std::optional<int> after = before ? *before + 1 : FindAtOrBefore(time + reach);
    // The earlier point is tested first and wins even if the later one is closer: at time 5 with
    // tolerance 0.01, a point at 4.995 is chosen over one at 5.001.
    for (const std::optional<int>& index : {before, after}) {
        const std::optional<double> hostTime = ReadHostTime(index.value_or(-1));
        if (hostTime && IsBetween(FromHostTime(*hostTime), time - reach, time + reach))
            return index;
    }
    return std::nullopt;
}

PointRange HostPoints::FindRange(TimeRange range) const
{
    // A neighbour found by the searches may lie outside the range. With points at 1 and 5 and the
    // range 2 to 3, the candidates are the point at 5 as first and the one at 1 as last; both are
    // refused and the result is empty.
    const auto ifInside = [&](int index) -> std::optional<int> {
        const std::optional<double> hostTime = ReadHostTime(index);
        if (hostTime && IsBetween(*hostTime, ToHostTime(range.start), ToHostTime(range.end)))
            return index;
        return std::nullopt;
    };
    // A range without length gives no points, even if one lies exactly there.
    if (range.start == range.end)
        return {};
    return {.first = ifInside(FindBefore(range.start).value_or(-1) + 1),
            .last = ifInside(FindAtOrBefore(range.end).value_or(-1))};
}

void HostPoints::SetValue(int index, double value) const
{
    if (!IsIndexInRange(index, Count()))
        return;
    // The null arguments leave time, shape, tension and selection as they are. Since the time
    // stays, the order of the points does too.
    const double hostValue = reaper::ScaleToEnvelopeMode(m_scalingMode, value);
    reaper::SetEnvelopePoint(m_envelope, index, nullptr, &hostValue, nullptr, nullptr, nullptr,
                             &kNoSort);
}

void HostPoints::Replace(int index, const EnvelopePointRecord& point) const
{
    // The index goes to the host unchecked, unlike in SetValue, so it must be that of an existing
    // point. The time may change, so the caller has to sort once its writes are done.
    const double hostTime = ToHostTime(point.time);
    const double hostValue = reaper::ScaleToEnvelopeMode(m_scalingMode, point.value);
    const int shape = static_cast<int>(point.shape);
    reaper::SetEnvelopePoint(m_envelope, index, &hostTime, &hostValue, &shape, &point.tension,
                             &point.selected, &kNoSort);
}

void HostPoints::Append(const EnvelopePointRecord& point) const
{
    reaper::InsertEnvelopePoint(
        m_envelope, ToHostTime(point.time), reaper::ScaleToEnvelopeMode(m_scalingMode, point.value),
        static_cast<int>(point.shape), point.tension, point.selected, &kNoSort);
}

void HostPoints::DropSurplus(int count) const
{
    // The host deletes by time, which cannot part two points that share one. So the range is wide.
    constexpr double kMargin = 1.0;
    if (Count() <= count)
        return;
    // The range begins a margin before the last point to be kept, so that point goes as well. With
    // points at 0, 1.5, 2, 3 and 4 and a count of 3, it runs from 1 to 5 and leaves only the point
    // at 0. A caller that needs the full count must write the missing points again.
    const double from = ReadHostTime(std::max(count - 1, 0)).value_or(0.0);
    const double to = ReadHostTime(Count() - 1).value_or(0.0);
    reaper::DeleteEnvelopePointRange(m_envelope, from - kMargin, to + kMargin);
}

std::optional<double> HostPoints::ReadHostTime(int index) const
{
    // Gives nothing for a negative index or one past the end. The searches rely on this when they
    // pass -1 or the index after the last point.
    double hostTime = 0.0;
    if (!m_envelope || index < 0 ||
        !reaper::GetEnvelopePoint(m_envelope, index, &hostTime, nullptr, nullptr, nullptr, nullptr))
        return std::nullopt;
    return hostTime;
}

std::optional<int> HostPoints::FindByHostTime(double hostTime) const
{
    const int index = m_envelope ? reaper::GetEnvelopePointByTime(m_envelope, hostTime) : -1;
    return index >= 0 ? std::optional{index} : std::nullopt;
}

std::optional<int> FindEnvelopePointBefore(TrackEnvelope* envelope, double time, double offset)
{
    return HostPoints{envelope, offset}.FindBefore(time);
}

std::optional<int> FindTakeEnvelopePointBefore(TrackEnvelope* envelope, double time)
{
    return HostPoints{envelope}.FindBefore(time);
}

std::optional<EnvelopePointRecord> GetEnvelopePointProjectTime(TrackEnvelope* envelope, int index)
{
    return HostPoints{envelope}.Read(index);
}

double EvaluateTakeEnvelopeAt(TrackEnvelope* envelope, double time)
{
    return HostPoints{envelope}.Evaluate(time);
}

} // namespace orvik
