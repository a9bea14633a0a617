#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace orvik {

/// How an envelope runs from a point to the next. The numbers are the host's, which may know more.
enum class PointShape : int {
    Linear = 0,
    Square = 1,
    SlowStartEnd = 2,
    FastStart = 3,
    FastEnd = 4,
    Bezier = 5,
};

struct EnvelopePointRecord {
    /// Seconds, free of a take's playrate. Whoever holds the point says from where they count.
    double time = 0.0;
    /// In the envelope's own units. A volume is an amplitude, even on a fader-scaled envelope.
    double value = 0.0;
    double tension = 0.0;
    bool selected = false;
    PointShape shape = PointShape::Linear;

    // The rest of a tempo point's line (time signature, metronome pattern), carried unchanged.
    int field4 = 0;
    int field6 = 0;
    std::uint32_t number9 = 0;
    std::uint32_t number10 = 0;
    std::string metadata;

    /// Leaves out the two numbers and the metadata.
    bool operator==(const EnvelopePointRecord& other) const;
};

std::vector<int> FindSelectedPoints(std::span<const EnvelopePointRecord> points);

bool PointListsDiffer(std::span<const EnvelopePointRecord> a,
                      std::span<const EnvelopePointRecord> b);
bool IndexListsDiffer(std::span<const int> a, std::span<const int> b);

} // namespace orvik
