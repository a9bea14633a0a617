#pragma once

#include "project/envelopes/envelope_model.h"

// The models of the envelopes that are shown, through which the arrange view drags and highlights
// them. Interface thread only.

namespace orvik {

/// An envelope that is registered already keeps its model. The model is good until the registry is
/// cleared.
EnvelopeModel& RegisterEnvelopeModel(TrackEnvelope* envelope);

/// Null for an envelope that is not registered or is gone. Keep the envelope, not the model: any
/// change of the project may clear the registry.
EnvelopeModel* FindRegisteredEnvelopeModel(TrackEnvelope* envelope);

/// Whether the mouse holds one of the models, which clearing would take from it.
bool IsEnvelopeDragActive();

void ClearEnvelopeModels();

} // namespace orvik
