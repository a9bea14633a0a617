#pragma once

#include "platform/reaper/types.h"
#include "project/envelopes/envelope_drag.h"

// State that the arrange enhancements share. Interface thread only.

namespace orvik {

/// Where the last click came from: 0 or 1 from presses in the arrange view, `kRulerClickOrigin`
/// from a click on the ruler that did not move.
inline int g_ClickOrigin = 0;
inline constexpr int kRulerClickOrigin = 2;

/// The overlay paint is to show what a vertical drag of the envelope under the pointer would move.
inline bool g_EnvelopeHint = false;

/// Of the envelope drag that the arrange view runs itself.
inline DragState g_EnvelopeDragState = DragState::Idle;

/// The envelope that the current drag was armed on. Validate it before use; look its model up
/// afresh each time, as any change of the project may replace the registered models.
inline TrackEnvelope* g_DragEnvelope = nullptr;

} // namespace orvik
