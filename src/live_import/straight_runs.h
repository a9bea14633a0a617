#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

// Where a line of points bends, and where it only seems to. Live writes its warp markers as
// decimal text, so markers on one line of a clip give segments whose slopes differ in their last
// digits; and the take that the import plans runs through points computed in doubles. A change of
// slope of less than a millionth of it is taken for none: that is over a hundred times what the
// rounding of a double's decimals can move a slope, even of markers 1/32 beat apart a million beats
// into a clip; it is far below the twentieth of a percent of speed that a take may stray from Live;
// and over a run of a minute of the sample it moves the sample by under a tenth of a millisecond.

namespace orvik::live {

/// Slopes that differ by less than this share of the steeper are one.
constexpr double kSameSlope = 1e-6;

inline bool AreSameSlope(double a, double b)
{
    return !(std::abs(a - b) > kSameSlope * std::max(std::abs(a), std::abs(b)));
}

/// Of `points` points joined by segments, where each run of segments of one slope ends, in order,
/// the last point last. The slopes of a run all lie within `kSameSlope` of each other, so that a
/// curve of many small changes is not taken for a line. `slopeOf(i)` is the slope from point i to
/// point i + 1.
template <class SlopeOf>
std::vector<std::size_t> StraightRunEnds(std::size_t points, SlopeOf slopeOf)
{
    std::vector<std::size_t> ends;
    std::size_t to = 1;
    while (to < points) {
        double slowest = slopeOf(to - 1);
        double fastest = slowest;
        for (; to + 1 < points; ++to) {
            const double next = slopeOf(to);
            const double low = std::min(slowest, next);
            const double high = std::max(fastest, next);
            if (!AreSameSlope(low, high))
                break;
            slowest = low;
            fastest = high;
        }
        ends.push_back(to);
        ++to;
    }
    return ends;
}

} // namespace orvik::live
