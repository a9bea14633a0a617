#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace orvik::live {

/// How far Live lets one of its controls go. A set's values are held to these where they enter,
/// so that no file can play louder, or further from what Live plays, than Live would.
struct LiveRange {
    double lowest;
    double highest;

    constexpr double Clamp(double value) const { return std::clamp(value, lowest, highest); }
};

/// +6 dB, the top of Live's faders, as a gain.
constexpr double kFaderTopGain = 1.9952623149688795;
/// +24 dB, the top of a clip's gain and of a side-chain's.
constexpr double kInputTopGain = 15.848931924611133;

constexpr LiveRange kFaderGain{0.0, kFaderTopGain};
constexpr LiveRange kPanPosition{-1.0, 1.0};
constexpr LiveRange kSendGain{0.0, 1.0};
constexpr LiveRange kClipGain{0.0, kInputTopGain};
constexpr LiveRange kSidechainGain{0.0, kInputTopGain};
constexpr LiveRange kTransposeSemitones{-48.0, 48.0};
constexpr LiveRange kDetuneCents{-50.0, 50.0};
constexpr LiveRange kFadeCurve{-1.0, 1.0};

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
