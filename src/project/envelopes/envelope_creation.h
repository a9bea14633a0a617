#pragma once

#include "project/envelopes/envelope_type.h"

// Making an envelope appear by rewriting its owner's state chunk: an envelope of that kind that is
// there already is shown, and otherwise a ghost (visible, inactive, one point at the control's
// value) is inserted after the line that the envelope belongs to. Each returns whether it wrote;
// nothing is written while the host records. Interface thread only.

namespace orvik {

bool CreateTrackVolPanEnvelope(MediaTrack* track, bool volume);

/// `index` counts the track's hardware outputs first, then its sends. `kind` is the volume, pan or
/// mute.
bool CreateSendEnvelope(MediaTrack* track, int index, EnvelopeType kind);

bool CreateFxParamEnvelope(MediaTrack* track, int fxIndex, int paramIndex, double value);

/// The global override when there is one, else the track's own mode.
int GetEffectiveAutomationMode(MediaTrack* track);

} // namespace orvik
