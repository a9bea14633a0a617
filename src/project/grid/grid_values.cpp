/*
 * Builds the power-of-two grid tables and classifies grids as straight, triplet or dotted. The
 * tests compare within tolerances, because thirds have no exact binary form. The density codes are
 * the base-two logarithms of the factors.
 */
#include "project/grid/grid_values.h"

#include <cmath>

namespace orvik {
namespace {

// Anything smaller, zero and negative values included, is refused before the tests take a
// reciprocal or a logarithm.
constexpr double kSmallestGrid = 1e-8;
constexpr double kTolerance = 1e-6;

template <std::size_t size>
constexpr std::array<double, size> PowersOfTwoFrom(int firstExponent)
{
    std::array<double, size> table{};
    double value = 1.0;
    for (int i = 0; i > firstExponent; --i)
        value /= 2.0;
    for (double& entry : table) {
        entry = value;
        value *= 2.0;
    }
    return table;
}

bool IsUsableGrid(double grid)
{
    return std::isfinite(grid) && grid >= kSmallestGrid;
}

} // namespace

const std::array<double, kGridTableSize> g_GridTable = PowersOfTwoFrom<kGridTableSize>(-12);
const std::array<double, kFixedGridTableSize> g_FixedGridTable =
    PowersOfTwoFrom<kFixedGridTableSize>(-9);

bool IsTripletGrid(double grid)
{
    // The host's own 1/192 and 1/48, which the general test misses by rounding.
    if ((0.00520033 < grid && grid < 0.00521833) || (0.02083 < grid && grid < 0.020834))
        return true;
    if (!IsUsableGrid(grid))
        return false;
    // Doubling brings the reciprocal to 3 or more, and a triplet then leaves no remainder: 1/6
    // gives 6 and passes, 1/4 gives 4 and leaves 1. Rounding can leave a remainder just below 3,
    // hence the second comparison.
    double x = 1.0 / grid;
    while (x < 3.0)
        x *= 2.0;
    x = std::fmod(x, 3.0);
    return x < kTolerance || x > 2.99999;
}

bool IsDottedGrid(double grid)
{
    if (!IsUsableGrid(grid))
        return false;
    constexpr double kTwoThirds = 2.0 / 3.0;
    // The reciprocal is folded into the range from 2/3 to 4/3, whose ends are the dotted grids:
    // 3/8 ends at 4/3 and passes, 1/4 ends at 1 and fails.
    double x = 1.0 / grid;
    while (x < kTwoThirds)
        x *= 2.0;
    while (x > 4.0 / 3.0)
        x /= 2.0;
    x = std::fmod(x, kTwoThirds);
    return x < kTolerance || x > 0.66666;
}

bool IsStraightGrid(double grid)
{
    if (!IsUsableGrid(grid))
        return false;
    const double exponent = std::log2(grid);
    return std::abs(exponent - std::round(exponent)) < kTolerance;
}

int DensityCodeOfFactor(double factor)
{
    if (factor == 4.0)
        return 2;
    if (factor == 2.0)
        return 1;
    if (factor == 0.5)
        return -1;
    if (factor == 0.25)
        return -2;
    return 0;
}

// Codes beyond 2 either way are clamped, since StoreMidiEditorGridInTake can store a larger
// difference of table steps.
double FactorOfDensityCode(int code)
{
    if (code >= 2)
        return 4.0;
    if (code == 1)
        return 2.0;
    if (code == -1)
        return 0.5;
    if (code <= -2)
        return 0.25;
    return 1.0;
}

} // namespace orvik
