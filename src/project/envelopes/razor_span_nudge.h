#pragma once

#include "project/razor/razor_cache.h"

namespace orvik {

/// Raises the points of the area's first envelope span by a hundredth of their lane, in one edit
/// that the host does not record as an undo point. A mute envelope's points go to off or on.
void NudgeRazorSpanPointsUp(const RazorArea& area);

} // namespace orvik
