/*
 * Looks up a reverb room size for a decay time in a table of steps, without interpolating.
 */
#include "live_import/translators/conversions.h"

#include <algorithm>
#include <iterator>
#include <limits>

namespace orvik::live {

double DecayTimeToRoomSize(double seconds)
{
    static constexpr double kLongestDecay[] = {
        0.3, 0.5, 0.8, 1.1, 2.0, 2.5,
        3.0, 4.0, 5.0, 6.0, 8.0, std::numeric_limits<double>::infinity()};
    static constexpr double kRoomSize[] = {0.3, 0.6,  0.65, 0.75, 0.8,  0.85,
                                           0.9, 0.94, 0.95, 0.97, 0.98, 1.0};
    // Written as a negation so that NaN also gets the smallest room.
    if (!(seconds > kLongestDecay[0]))
        return kRoomSize[0];
    // Finds the first limit not below the time: 2.2 s falls to the 2.5 row and gives 0.85. The
    // infinite last limit guarantees a row.
    const auto row = std::ranges::lower_bound(kLongestDecay, seconds);
    return kRoomSize[row - std::begin(kLongestDecay)];
}

} // namespace orvik::live
