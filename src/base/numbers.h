#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace orvik {

/// 2π to ten digits, a little below the true value: the tones that are generated are made with it.
inline constexpr double kTwoPi = 6.283185306;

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
constexpr T ClampToRange(T value, T a, T b)
{
    return std::clamp(value, std::min(a, b), std::max(a, b));
}

/// Whether the value lies between the bounds, which count as inside and may come in either order.
template <typename T>
constexpr bool IsBetween(T value, T a, T b)
{
    return std::min(a, b) <= value && value <= std::max(a, b);
}

/// Ranges that only touch do not overlap. The ends of each may come in either order.
template <typename T>
constexpr bool RangesOverlap(T a0, T a1, T b0, T b1)
{
    return std::max(std::min(a0, a1), std::min(b0, b1)) <
           std::min(std::max(a0, a1), std::max(b0, b1));
}

/// The first one on a tie.
template <typename T>
T NearerValue(T reference, T first, T second)
{
    return std::abs(first - reference) <= std::abs(second - reference) ? first : second;
}

/// The value at `x` on the line through (`x0`, `a`) and (`x1`, `b`).
constexpr double Lerp(double a, double b, double x0, double x1, double x)
{
    return a + (b - a) / (x1 - x0) * (x - x0);
}

/// Silence is -150 dB, as the host shows it.
inline double AmplitudeToDb(double amplitude)
{
    constexpr double kSilenceDb = -150.0;
    return amplitude > 0.0 ? std::max(20.0 * std::log10(amplitude), kSilenceDb) : kSilenceDb;
}

/// Maps one range onto another, linearly, and stays inside the second.
constexpr double MapRangeClamped(double value, double inMin, double inMax, double outMin,
                                 double outMax)
{
    if (inMin == inMax)
        return value > inMin ? outMax : outMin;
    const double mapped = (outMax - outMin) * (value - inMin) / (inMax - inMin) + outMin;
    return ClampToRange(mapped, outMin, outMax);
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

[[nodiscard]] constexpr int ClearBit(int value, int bit)
{
    return value & ~BitMask(bit);
}

[[nodiscard]] constexpr int ToggleBit(int value, int bit)
{
    return value ^ BitMask(bit);
}

[[nodiscard]] constexpr int SetBitTo(int value, int bit, bool on)
{
    return on ? SetBit(value, bit) : ClearBit(value, bit);
}

} // namespace orvik
