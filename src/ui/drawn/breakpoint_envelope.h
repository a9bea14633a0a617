#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace orvik {

/// Segment shapes. Any other value draws and evaluates as `Straight`.
enum EnvelopeShape : int { kShapeStraight = 0, kShapeCurved = 2 };

/// One breakpoint. The segment that starts at it takes its shape and tension.
struct EnvelopeNode {
    double x = 0.0;
    double y = 0.0;
    int shape = kShapeStraight;
    /// Tension of a curved segment, 0..1; 0.5 is straight.
    double p1 = 0.5;
    /// Kept and stored, but no curve reads it.
    double p2 = 0.5;
};

/// The fraction `t` of a segment, bent by `tension` when `shape` is `kShapeCurved`: 0 gives t^6,
/// 0.5 a line, 1 gives 1 - (1 - t)^6.
double ApplyTensionShape(double t, int shape, double tension);

/// A curve of breakpoints, shared between the controls and the windows that show it. Interface
/// thread only, unless one owner has a copy of its own.
class breakpoint_envelope {
public:
    breakpoint_envelope() = default;
    breakpoint_envelope(std::string envelopeName, std::uint32_t nodeColour)
        : name{std::move(envelopeName)}, colour{nodeColour}
    {}

    /// Stable, by ascending x.
    void SortNodes();

    /// 0 without nodes; the first or last value outside them.
    double GetInterpolatedNodeValue(double position) const;

    /// Kept in ascending x by `SortNodes`; the setters of the controls do not sort.
    std::vector<EnvelopeNode> nodes;
    std::string name;
    /// 0xAARRGGBB, the colour of the node squares.
    std::uint32_t colour = 0;
};

} // namespace orvik
