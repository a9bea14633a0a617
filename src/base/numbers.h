#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace orvik {

/// Toward zero. Unlike a cast it is defined for every value: NaN gives 0, the rest saturates.
inline int TruncToInt(double x)
{
    using Limits = std::numeric_limits<int>;
    return std::isnan(x) ? 0
                         : static_cast<int>(std::clamp<double>(x, Limits::min(), Limits::max()));
}

inline double RoundAwayFromZero(double x)
{
    return std::trunc(x < 0.0 ? x - 0.5 : x + 0.5);
}

inline int RoundToInt(double x)
{
    return TruncToInt(RoundAwayFromZero(x));
}

inline double RoundTo4Decimals(double x)
{
    return std::round(x * 10000.0) / 10000.0;
}

/// `std::clamp` for bounds that may come in either order.
template <typename T>
constexpr T ClampBetween(T value, T a, T b)
{
    return std::clamp(value, std::min(a, b), std::max(a, b));
}

/// Maps one range onto another, linearly, and stays inside the second.
constexpr double MapRangeClamped(double value, double inMin, double inMax, double outMin,
                                 double outMax)
{
    if (inMin == inMax)
        return value > inMin ? outMax : outMin;
    const double mapped = (outMax - outMin) * (value - inMin) / (inMax - inMin) + outMin;
    return ClampBetween(mapped, outMin, outMax);
}

constexpr bool IsIndexInRange(std::int64_t index, std::int64_t count)
{
    return index >= 0 && index < count;
}

/// Bit numbers are taken modulo 32.
constexpr int BitMask(int bit)
{
    return static_cast<int>(1U << (bit & 31));
}

constexpr bool IsBitSet(int value, int bit)
{
    return (value & BitMask(bit)) != 0;
}

[[nodiscard]] constexpr int SetBit(int value, int bit)
{
    return value | BitMask(bit);
}

[[nodiscard]] constexpr int ToggleBit(int value, int bit)
{
    return value ^ BitMask(bit);
}

[[nodiscard]] constexpr int SetBitTo(int value, int bit, bool on)
{
    return on ? SetBit(value, bit) : value & ~BitMask(bit);
}

} // namespace orvik
