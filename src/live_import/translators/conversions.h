#pragma once

#include "live_import/values.h"

#include <algorithm>
#include <cmath>

// Live's units to the host plug-ins' parameters. A translator uses each for a parameter's value and
// for its automation alike.

namespace orvik::live {

double DecayTimeToRoomSize(double seconds);

inline double RatioToReaComp(double ratio)
{
    return (ratio - 1.0) / 100.0;
}
inline double AttackToReaComp(double milliseconds)
{
    return milliseconds / 500.0;
}
inline double ReleaseToReaComp(double milliseconds)
{
    return milliseconds / 5000.0;
}
inline double KneeToReaComp(double decibels)
{
    return decibels / 24.0;
}

/// Live's look-ahead choices 0, 1 and 2, as the pre-comp times of ReaComp.
inline double LookAheadToPreComp(double choice)
{
    return choice == 1.0 ? 1.0 / 250.0 : choice == 2.0 ? 10.0 / 250.0 : 0.0;
}

/// The same choices as ReaGate's pre-open times.
inline double LookAheadToPreOpen(double choice)
{
    return choice == 1.0 ? 1.5 / 250.0 : choice == 2.0 ? 10.0 / 250.0 : 0.0;
}

inline double HoldToReaGate(double milliseconds)
{
    return std::min(milliseconds, 1000.0) / 1000.0;
}

inline double GateGainToHysteresis(double decibels)
{
    return decibels == 0.0 ? 1.0 : DecibelsToGain(decibels);
}

inline double LimiterGainToThreshold(double decibels)
{
    return (decibels + 60.0) / 72.0;
}
inline double CeilingToReaLimit(double decibels)
{
    return (decibels + 24.0) / 24.0;
}

inline double ReleaseToReaLimit(double milliseconds)
{
    return (std::min(milliseconds, 2000.0) - 1.0) / 1999.0;
}

inline double EqGainToReaEq(double decibels)
{
    return DecibelsToGain(decibels);
}
/// The equaliser sets a band's gain as a factor, but its parameter, which an envelope drives, spans
/// four times unity.
inline double EqGainToReaEqParameter(double decibels)
{
    return DecibelsToGain(decibels) * 0.25;
}
inline double EqQToReaEq(double q)
{
    return 0.15 / std::max(q, 0.1);
}

inline double StereoToReverbWidth(double percent)
{
    const double width =
        percent <= 100.0 ? percent / 100.0 * 0.5 : (percent - 100.0) / 20.0 * 0.5 + 0.5;
    return std::clamp(width, 0.0, 1.0);
}

inline double PreDelayToReverbDelay(double milliseconds)
{
    return std::clamp(milliseconds / 500.0, 0.0, 1.0);
}

inline double DecayToRoomSize(double milliseconds)
{
    return DecayTimeToRoomSize(milliseconds / 1000.0);
}

inline double PitchToReaControlMidi(double semitones)
{
    return (semitones + 12.0) / 24.0;
}

inline double PercentOf(double fraction)
{
    return fraction * 100.0;
}

/// 0..1 as -1..1.
inline double UnitToBipolar(double unit)
{
    return 2.0 * unit - 1.0;
}

/// From `a` to `b` as `x` goes, with `x` held within `lowest` and `highest`.
inline double ClampedLerp(double x, double a, double b, double lowest, double highest)
{
    return a + (b - a) * (x > highest ? highest : std::max(lowest, x));
}

} // namespace orvik::live
