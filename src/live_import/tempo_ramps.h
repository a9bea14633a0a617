#pragma once

#include "live_import/live_tempo.h"
#include "live_import/work_budget.h"

#include <cstddef>
#include <optional>
#include <vector>

// The host's ramps follow another law than Live's, so a ramp of Live's becomes several of the
// host's, short enough that the two laws cannot tell them apart.

namespace orvik::live {

/// A point of the host's tempo map.
struct HostTempoPoint {
    double beat = 0.0;
    double bpm = 0.0;
    /// The tempo glides to the next point's.
    bool ramps = false;
    /// The index of the point of the set's that lies here, for what else it carries.
    int source = -1;
};

/// How far from Live's time the host may play a beat inside one of Live's ramps.
constexpr double kMostRampDriftSeconds = 0.001;

/// A ramp of Live's that the host cannot follow within the drift.
struct StrayingRamp {
    double fromBeat = 0.0;
    double toBeat = 0.0;
    /// The farthest from Live's time that the host plays a beat of it.
    double driftSeconds = 0.0;
};

/// The host's points for Live's curve, and where they cannot follow it.
struct HostTempoMap {
    std::vector<HostTempoPoint> points;
    std::vector<StrayingRamp> strayingRamps;
};

/// Live's curve made into the host's points, as few as keep each beat within the drift above.
/// Where the host's ramps glide linearly in time, each point lies at the time at which Live plays
/// its beat, and every beat between lies within the drift of it. Where the host's tempo at a point
/// would leave Live's range, it is held at the range's bound, and the points after it make up the
/// time that this costs, in the ramp or in the next one, so that it never adds up over ramps. Were
/// the host's ramps linear in beats, each ramp would instead end up to the drift late: those delays
/// have one sign, so over a song of ramps they add up.
///
/// A ramp is cut into at most 1024 pieces, so the one kind whose beats stray farther than the drift
/// is a long ramp between tempi far apart: one whose minutes in Live, times the square of the
/// natural logarithm of the ratio of its tempi, come to more than about 210. That is 4.4 minutes
/// from 1 to 960 bpm, and 3 hours from 60 to 180. Were the host's ramps linear in beats, such a
/// ramp would end more than the drift late; as they glide in time, its beats stray under a
/// thousandth as far. Such ramps are listed, with the farther of the two.
///
/// The work is spent from the budget as it is done, and nothing is returned once it is spent. A
/// unit of its time is one place of Live's curve set against the host's, as costly as one place of
/// a take judged: each piece of a ramp built, each place of a piece judged and each point written
/// costs one. What the knots and the points hold is counted apart, in the budget's units of
/// memory, and the more of the two is spent.
std::optional<HostTempoMap> CutTempoRamps(const LiveTempo& tempo, WorkBudget& budget);

} // namespace orvik::live
