#pragma once

#include "project/envelopes/envelope_point.h"

// The host's preferences and project options that bear on envelopes.

namespace orvik {

/// How large the host draws points, and how much more or less those that are not selected.
double GetEnvPointScale();
double GetEnvPointScale2();

PointShape GetDefaultPointShape();

/// How far from the edge of a razor area its two edge points stand.
double GetEnvelopeTransitionSeconds();

/// The amplitude at the top of a volume lane.
double GetVolumeEnvelopeMax();

/// How many semitones a pitch lane shows in each direction.
double GetPitchEnvelopeRange();

/// Rounds semitones to the step that the user chose for pitch envelopes, if any.
double SnapToPitchStep(double semitones);

/// What the project's edit lock can protect.
enum LockedThings : int {
    kLockTrackEnvelopes = 0x4,
    kLockTempoMarkers = 0x20,
    kLockTakeEnvelopes = 0x800,
};

bool IsSelectionLockOn();

/// Whether the lock is on and covers all of a mask of `LockedThings`.
bool IsSelectionLockedFor(int mask);

/// The bit of "envclicksegmode" that is to be off while we write points.
constexpr int kSegmentModeEditBit = 0x40;

} // namespace orvik
