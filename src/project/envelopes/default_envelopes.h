#pragma once

#include "project/envelopes/envelope_type.h"

#include <string>

// The blocks that we insert into a state chunk to make an envelope appear. Each is a ghost:
// visible, not active, with one point at time 0 that holds the control's value unchanged. The
// host's preferences for new envelopes fill in the rest. Nothing here changes the host.

namespace orvik {

std::string BuildFxParamEnvelopeChunk(MediaTrack* track, int fxIndex, int paramIndex, double value);

/// Empty for a kind other than volume, pan or mute.
std::string BuildSendEnvelopeChunk(EnvelopeType kind, double value, bool hardwareOutput);

/// Empty for a kind other than volume or pan.
std::string BuildTrackVolPanEnvelopeChunk(EnvelopeType kind, double value);

} // namespace orvik
