#pragma once

#include <cmath>
#include <cstdint>

namespace orvik::live {

constexpr double kSilenceDecibels = -144.0;

inline double GainToDecibels(double gain)
{
    return gain > 0.0 ? 20.0 * std::log10(gain) : kSilenceDecibels;
}

inline double DecibelsToGain(double decibels)
{
    return std::pow(10.0, decibels / 20.0);
}

/// The length of a part of a sample, whose ends are fractions of the whole. 0 when there is no
/// such part.
constexpr double SampleRangeToMs(std::uint64_t sampleCount, double sampleRate, double start,
                                 double end)
{
    if (sampleRate <= 0.0 || start < 0.0 || end > 1.0 || start > end)
        return 0.0;
    return static_cast<double>(sampleCount) / sampleRate * 1000.0 * (end - start);
}

/// True when a stretch of a curve has a length and its value changes along it.
inline bool IsNonDegenerateSpan(double start, double end, double startValue, double endValue,
                                double tolerance)
{
    return std::abs(end - start) > tolerance && startValue != endValue;
}

} // namespace orvik::live
