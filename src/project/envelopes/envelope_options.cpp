/*
 * Reads envelope preferences from the host's configuration, unpacks those that share one number,
 * and turns stored choices into usable values.
 */
#include "project/envelopes/envelope_options.h"

#include "base/numbers.h"
#include "core/host/config_variables.h"

#include <array>
#include <cmath>

namespace orvik {
namespace {

/// The range is in the low byte, the choice of a step above it.
int ReadPitchOptions()
{
    return GetConfigInt("pitchenvrange", 0);
}

} // namespace

double GetEnvPointScale()
{
    return GetConfigDouble("env_pt_scale", 0.0);
}

double GetEnvPointScale2()
{
    return GetConfigDouble("env_pt_scale2", 0.0);
}

PointShape GetDefaultPointShape()
{
    // The shape is stored from bit 16 upwards, so 0x20000 gives shape 2.
    return static_cast<PointShape>(GetConfigInt("defenvs", 0) >> 16);
}

double GetEnvelopeTransitionSeconds()
{
    return GetConfigDouble("envtranstime", 0.0);
}

double GetVolumeEnvelopeMax()
{
    // Bit 1 of the option chooses fader scaling, which is why each maximum appears twice.
    constexpr std::array kMaxima{2.0, 1.0, 2.0, 1.0, 4.0, 16.0, 4.0, 16.0};
    const int option = GetConfigInt("volenvrange", 0);
    // An option outside the table falls back to the first entry, 2.0.
    return kMaxima[IsIndexInRange(option, kMaxima.size()) ? option : 0];
}

double GetPitchEnvelopeRange()
{
    return ReadPitchOptions() & 0xFF;
}

double SnapToPitchStep(double semitones)
{
    constexpr std::array kStepsPerSemitone{1.0, 2.0, 4.0, 10.0, 20.0, 100.0};
    const int choice = ReadPitchOptions() >> 8;
    if (choice == 0)
        return semitones;
    // Choices count from 1, as 0 means no snapping. Choice 3 gives 4 steps per semitone, so 1.3
    // becomes 5.2 steps, is rounded to 5 and returns 1.25. A choice outside the table uses the
    // finest step.
    const double steps = IsIndexInRange(choice - 1, kStepsPerSemitone.size())
                             ? kStepsPerSemitone[choice - 1]
                             : kStepsPerSemitone.back();
    return std::round(semitones * steps) / steps;
}

bool IsSelectionLockOn()
{
    return IsSelectionLockedFor(0);
}

bool IsSelectionLockedFor(int mask)
{
    constexpr int kLockOn = 0x4000;
    // The lock bit and the whole mask must be set together: a mask of 0x4 needs 0x4004. A mask of
    // 0 asks about the lock alone.
    const int needed = kLockOn | mask;
    return (GetConfigInt("projsellock", 0) & needed) == needed;
}

} // namespace orvik
