/*
 * Reads and edits the points of an envelope that a caller names by its handle. The bound functions
 * resolve that handle first and answer with 0, -1 or false when it leads to no envelope. Points
 * hold their value unscaled, so values pass through ToScaled on the way out and FromScaled on the
 * way in. An edit made directly on the list is followed by PointsChanged, and a caller that passes
 * noSort may leave the list out of time order until it calls Envelope_SortPoints.
 */
#include "api/project/arguments.h"

#include <tuple>

namespace standin {
namespace {

// Gives null for a missing envelope as well as for an index without a point, so callers need a
// single test.
EnvelopePoint* PointAt(Envelope* envelope, int index)
{
    return envelope ? ElementAt(envelope->points, index) : nullptr;
}

// The tuple holds copies, not references, so a snapshot taken before an edit keeps the old values
// and can be compared with the point afterwards.
auto Values(const EnvelopePoint& point)
{
    return std::tuple{point.time, point.value, point.shape, point.tension, point.selected};
}

int CountEnvelopePoints(TrackEnvelope* handle)
{
    const Envelope* envelope = Resolve(handle);
    return envelope ? CountOf(envelope->points) : 0;
}

bool GetEnvelopePoint(TrackEnvelope* handle, int index, double* time, double* value, int* shape,
                      double* tension, bool* selected)
{
    Envelope* envelope = Resolve(handle);
    const EnvelopePoint* point = PointAt(envelope, index);
    if (!point)
        return false;
    SetOutput(time, point->time);
    SetOutput(value, envelope->ToScaled(point->value));
    SetOutput(shape, point->shape);
    SetOutput(tension, point->tension);
    SetOutput(selected, point->selected);
    return true;
}

int GetEnvelopePointByTime(TrackEnvelope* handle, double time)
{
    const Envelope* envelope = Resolve(handle);
    return envelope ? envelope->PointAtOrBefore(time) : -1;
}

bool SetEnvelopePoint(TrackEnvelope* handle, int index, const double* time, const double* value,
                      const int* shape, const double* tension, const bool* selected,
                      const bool* noSort)
{
    Envelope* envelope = Resolve(handle);
    EnvelopePoint* point = PointAt(envelope, index);
    // Tested before the first write, so a refused call leaves the point untouched. An omitted
    // number counts as 0, which is finite.
    if (!point || !RequireFinite({time ? *time : 0, value ? *value : 0, tension ? *tension : 0}))
        return false;

    const auto before = Values(*point);
    SetIfGiven(point->time, time);
    // A value that is written back as it was read must not drift through the fader curve.
    if (value && *value != envelope->ToScaled(point->value))
        point->value = envelope->FromScaled(*value);
    SetIfGiven(point->shape, shape);
    SetIfGiven(point->tension, tension);
    SetIfGiven(point->selected, selected);
    // Writing back equal values is not a change and sends no notice.
    if (Values(*point) != before)
        envelope->PointsChanged();
    // Comes last because sorting may move the point: from here on `point` and `index` may stand
    // for a different one.
    if (time && !IsSet(noSort))
        envelope->SortPoints();
    return true;
}

bool InsertEnvelopePoint(TrackEnvelope* handle, double time, double value, int shape,
                         double tension, bool selected, const bool* noSort)
{
    Envelope* envelope = Resolve(handle);
    if (!envelope || !RequireFinite({time, value, tension}))
        return false;
    EnvelopePoint point{time, envelope->FromScaled(value), shape, tension, selected};
    envelope->listed = true;
    // Appending ignores time: with points at 1 and 3, a new one at 2 leaves the order 1, 3, 2.
    if (IsSet(noSort)) {
        envelope->points.push_back(std::move(point));
        envelope->PointsChanged();
    } else {
        envelope->InsertPoint(std::move(point));
    }
    return true;
}

bool Envelope_SortPoints(TrackEnvelope* handle)
{
    Envelope* envelope = Resolve(handle);
    if (envelope)
        envelope->SortPoints();
    return envelope != nullptr;
}

bool DeleteEnvelopePointEx(TrackEnvelope* handle, int automationItem, int index)
{
    Envelope* envelope = Resolve(handle);
    if (automationItem != -1)
        ReportUnmodelled("a point of an automation item");
    // Finding the point first also proves that the index is good for the erase below.
    if (automationItem != -1 || !PointAt(envelope, index))
        return false;
    envelope->points.erase(envelope->points.begin() + index);
    envelope->PointsChanged();
    return true;
}

/// From `start` up to, but not including, `end`.
bool DeleteEnvelopePointRange(TrackEnvelope* handle, double start, double end)
{
    Envelope* envelope = Resolve(handle);
    if (!envelope)
        return false;
    // With start 1 and end 3, points at 1 and 2 go and the one at 3 stays. An empty range removes
    // nothing and still returns true.
    if (std::erase_if(envelope->points,
                      [&](const auto& point) { return point.time >= start && point.time < end; }))
        envelope->PointsChanged();
    return true;
}

/// The derivatives are not modelled, and read as zero.
int Envelope_Evaluate(TrackEnvelope* handle, double time, double /*sampleRate*/, int samples,
                      double* value, double* firstDerivative, double* secondDerivative,
                      double* thirdDerivative)
{
    // One value is worked out, at `time`, however many samples are asked for; the count is handed
    // back as it came.
    const Envelope* envelope = Resolve(handle);
    SetOutput(value, envelope ? envelope->ScaledValueAt(time) : 0);
    for (double* derivative : {firstDerivative, secondDerivative, thirdDerivative})
        SetOutput(derivative, 0);
    return envelope ? samples : 0;
}

const ApiBindings kBindings{
    STANDIN_API(CountEnvelopePoints),    STANDIN_API(GetEnvelopePoint),
    STANDIN_API(GetEnvelopePointByTime), STANDIN_API(SetEnvelopePoint),
    STANDIN_API(InsertEnvelopePoint),    STANDIN_API(Envelope_SortPoints),
    STANDIN_API(DeleteEnvelopePointEx),  STANDIN_API(DeleteEnvelopePointRange),
    STANDIN_API(Envelope_Evaluate),
};

} // namespace
} // namespace standin
