#pragma once

#include "platform/reaper/types.h"
#include "project/envelopes/envelope_point.h"
#include "project/geometry/spans.h"

#include <optional>

namespace orvik {

/// The first and the last point inside a range of time.
struct PointRange {
    std::optional<int> first;
    std::optional<int> last;
};

/// The points that the host has for an envelope, without the host's own conventions: a take
/// envelope's times count from its item and are stretched by its playrate, and a volume may be
/// stored as a fader position. Here times are plain seconds and volumes are amplitudes.
///
/// Like the handle, it is good for one call. An envelope that is null or gone has no points.
class HostPoints {
public:
    /// Times are those of the project.
    explicit HostPoints(TrackEnvelope* envelope);

    /// The envelope begins at the time `offset`.
    HostPoints(TrackEnvelope* envelope, double offset);

    int Count() const;
    std::optional<EnvelopePointRecord> Read(int index) const;

    /// What the host would play, automation items included.
    double Evaluate(double time) const;

    std::optional<int> FindAtOrBefore(double time) const;
    std::optional<int> FindBefore(double time) const;
    std::optional<int> FindAfter(double time) const;

    /// A microsecond is allowed beyond the tolerance.
    std::optional<int> FindNear(double time, double tolerance) const;

    /// The range includes its ends.
    PointRange FindRange(TimeRange range) const;

    void SetValue(int index, double value) const;

    // These leave the points unsorted, so that indices hold until `Envelope_SortPoints`.
    void Replace(int index, const EnvelopePointRecord& point) const;
    void Append(const EnvelopePointRecord& point) const;

    /// Leaves no more than `count` points, and perhaps fewer.
    void DropSurplus(int count) const;

    double ToHostTime(double time) const { return (time - m_offset) * m_rate; }

private:
    double FromHostTime(double hostTime) const { return m_offset + hostTime / m_rate; }
    std::optional<double> ReadHostTime(int index) const;
    std::optional<int> FindByHostTime(double hostTime) const;

    TrackEnvelope* m_envelope;
    double m_offset = 0.0;
    double m_rate = 1.0;
    int m_scalingMode = 0;
    int m_sampleRate;
};

/// The last point strictly before `time`, on an envelope that begins at `offset`.
std::optional<int> FindEnvelopePointBefore(TrackEnvelope* envelope, double time, double offset);

// These take and give the project's time, for take envelopes and track envelopes alike.
std::optional<int> FindTakeEnvelopePointBefore(TrackEnvelope* envelope, double time);
std::optional<EnvelopePointRecord> GetEnvelopePointProjectTime(TrackEnvelope* envelope, int index);
double EvaluateTakeEnvelopeAt(TrackEnvelope* envelope, double time);

} // namespace orvik
