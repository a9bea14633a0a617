#pragma once

#include <span>
#include <vector>

// Live's tempo moves linearly in beats between two points at different beats, and two points at one
// beat make a sudden change. Before the first point and after the last it stays.

namespace orvik::live {

/// Places that are closer than this, in beats or in seconds, are one place.
constexpr double kSamePlace = 0.0005;

/// Live's range of tempo, which is also the host's.
constexpr double kSlowestBpm = 1.0;
constexpr double kFastestBpm = 960.0;

struct TempoPoint {
    double beat = 0.0;
    double bpm = 0.0;
};

/// A point that shapes the curve.
struct TempoKnot {
    double beat = 0.0;
    double bpm = 0.0;
    /// The index of the point of the set that lies here, for what else it carries.
    int source = -1;
    double seconds = 0.0;
};

/// Tempi closer than a billionth of either are one tempo.
bool AreSameBpm(double a, double b);

/// Live's seconds from the start of a ramp to a beat inside it.
double SecondsIntoRamp(TempoPoint from, TempoPoint to, double beat);

/// Live's own clock, which a set sounds by. Immutable, so any thread may read it.
class LiveTempo {
public:
    /// A steady 120 bpm.
    LiveTempo();

    /// From the set's points in order of beats. Of points at one beat only the first and the last
    /// shape the curve. Before the first point, the clock keeps that point's tempo, also where a
    /// step follows at its beat.
    explicit LiveTempo(std::span<const TempoPoint> points);

    [[nodiscard]] std::span<const TempoKnot> Knots() const { return knots_; }

    /// Whether the tempo glides from this knot to the next.
    [[nodiscard]] bool RampsAfter(std::size_t knot) const;

    [[nodiscard]] double SecondsAt(double beat) const;
    [[nodiscard]] double BeatAt(double seconds) const;

    /// The knots strictly between two beats: where the tempo stops gliding evenly.
    [[nodiscard]] std::span<const TempoKnot> KnotsBetween(double fromBeat, double toBeat) const;

private:
    /// The knot that begins the stretch holding the beat, or the first.
    [[nodiscard]] std::size_t KnotAtOrBefore(double beat) const;

    std::vector<TempoKnot> knots_;
};

} // namespace orvik::live
