#pragma once

#include <array>
#include <optional>

// Grid divisions are in whole notes: 0.25 is a quarter note.

namespace orvik {

/// Entry i is 2^(i - 12): from 1/4096 to 512. Entry n is also the MIDI editor's grid index n.
inline constexpr int kGridTableSize = 22;
extern const std::array<double, kGridTableSize> g_GridTable;

/// Entry k is 2^(k - 9): from 1/512 to 4.
inline constexpr int kFixedGridTableSize = 12;
extern const std::array<double, kFixedGridTableSize> g_FixedGridTable;

/// The least distance in pixels between grid lines at density factor 1.
inline constexpr int g_GridBaseSpacing = 21;

enum class GridType : int { Straight = 0, Triplet = 1, Dotted = 2 };

/// The known types; the grid window keeps values of its own, which count as none of them.
constexpr std::optional<GridType> ToGridType(int mode)
{
    if (mode < 0 || mode > static_cast<int>(GridType::Dotted))
        return std::nullopt;
    return static_cast<GridType>(mode);
}

bool IsTripletGrid(double grid);
bool IsDottedGrid(double grid);

/// A power of two.
bool IsStraightGrid(double grid);

/// The first i for which `table[i] < value < table[i + 1]`: a value equal to an entry has none.
template <std::size_t size>
std::optional<int> FindGridPair(const std::array<double, size>& table, double value)
{
    for (std::size_t i = 0; i + 1 < size; ++i) {
        if (table[i] < value && value < table[i + 1])
            return static_cast<int>(i);
    }
    return std::nullopt;
}

/// The density factor as it is stored with a take: halvings negative, doublings positive.
int DensityCodeOfFactor(double factor);
double FactorOfDensityCode(int code);

} // namespace orvik
