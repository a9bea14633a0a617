#pragma once

#include "platform/reaper/types.h"

// The two toggle actions hide and show again the envelopes that carry our mark, and the refresh
// keeps their states in line with the project. Interface thread only.

namespace orvik {

enum class EnvelopeScope { All, Tracks, Takes };

/// Hiding removes the marked ghosts that never got a second point.
void ToggleMarkedEnvelopes(bool show, EnvelopeScope scope);

/// For a track or for a take, the other being null.
void SetMarkedEnvelopesVisible(bool show, MediaTrack* track, MediaItem_Take* take);

/// Applies the one-envelope rule to every track and take, registers the models of what is shown,
/// and sets the toggle actions by whether anything is. A refresh asked for while the mouse drags
/// an envelope waits until the drag ends: it would take the model from under it.
void RefreshEnvelopeVisibility();

/// True while a refresh waits for a drag to end.
bool IsEnvelopeRefreshPending();

} // namespace orvik
