#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

// Live's tempo moves linearly in beats between two points at different beats, and two points at one
// beat make a sudden change. The host's own ramps follow another law, so a ramp of Live's becomes
// several of the host's, short enough that the two laws cannot tell them apart.

namespace orvik::live {

/// Places that are closer than this, in beats or in seconds, are one place.
constexpr double kSamePlace = 0.0005;

struct TempoPoint {
    double beat = 0.0;
    double bpm = 0.0;
};

/// A point of the host's tempo map.
struct HostTempoPoint {
    double beat = 0.0;
    double bpm = 0.0;
    /// The tempo glides to the next point's.
    bool ramps = false;
    /// The index of the point of Live's that lies here, for what else it carries.
    int source = -1;
};

/// Live's points, in order of beats, made into the host's. Points at one beat keep only the first
/// and the last, and only the last at the start. Each point of the result lies at the time at which
/// Live plays its beat when the host's ramps are linear in time, and within a quarter of a
/// millisecond of it when they are linear in beats. Nothing once it would hold more than
/// `mostPoints`: the cut stops there, so a hostile set costs no more than the ceiling.
std::optional<std::vector<HostTempoPoint>> CutTempoRamps(std::span<const TempoPoint> points,
                                                         std::size_t mostPoints);

} // namespace orvik::live
