#pragma once

#include "platform/gfx/canvas.h"
#include "project/razor/razor_cache.h"

#include <optional>

namespace orvik {

/// Shows, over what the host painted, what a vertical drag would move: the envelope segment at the
/// pointer, or the envelope's spans inside razor areas. Nothing in God Mode.
void PaintEnvelopeHoverHint(gfx::Canvas& canvas);

/// Where a take envelope's hint lies over the area: over the item that holds the take, whichever
/// take is active, clipped to the item. None when that item is not in the area.
std::optional<TimeRange> TakeHintRange(const RazorArea& area, MediaItem_Take* take);

} // namespace orvik
