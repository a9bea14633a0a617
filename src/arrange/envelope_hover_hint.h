#pragma once

#include "platform/gfx/canvas.h"

namespace orvik {

/// Shows, over what the host painted, what a vertical drag would move: the envelope segment at the
/// pointer, or the envelope's spans inside razor areas. Nothing in God Mode.
void PaintEnvelopeHoverHint(gfx::Canvas& canvas);

} // namespace orvik
