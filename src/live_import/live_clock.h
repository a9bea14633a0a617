#pragma once

#include "live_import/tempo_ramps.h"

#include <span>
#include <vector>

namespace orvik::live {

/// Live's own time line: its tempo moves linearly in beats between two points, steps where two
/// share a beat, and holds the first point's tempo before it and the last one's after it. The
/// project's tempo map is cut to follow it, so what is planned by it needs no project.
class LiveClock {
public:
    /// The points in order of beats; none plays at the tempo of a new project.
    explicit LiveClock(std::span<const TempoPoint> points);

    [[nodiscard]] double SecondsAt(double beat) const;
    [[nodiscard]] double BeatAt(double seconds) const;

private:
    struct Mark {
        TempoPoint point;
        double seconds = 0.0;
        /// Of the ramp that starts here: 0 for a steady tempo or a step.
        double bpmPerBeat = 0.0;
    };

    std::vector<Mark> m_marks;
};

} // namespace orvik::live
