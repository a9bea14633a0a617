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

/// Live's curve made into the host's points, as few as keep each beat within the drift above.
/// Where the host's ramps glide linearly in time, each point lies at the time at which Live plays
/// its beat, unless the host's tempo there would leave Live's range, and every beat between lies
/// within the drift of it. Were they linear in beats, each ramp would instead end up to the drift
/// late: those delays have one sign, so over a song of ramps they add up. Each point is spent from
/// the budget; nothing once it is spent.
std::optional<std::vector<HostTempoPoint>> CutTempoRamps(const LiveTempo& tempo,
                                                         WorkBudget& budget);

} // namespace orvik::live
