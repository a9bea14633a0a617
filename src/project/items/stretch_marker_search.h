#pragma once

#include "platform/reaper/types.h"

#include <optional>

// Positions are those of the markers in the take, not in its source.

namespace orvik {

/// The later marker on a tie.
std::optional<int> NearestStretchMarkerIndex(MediaItem_Take* take, double position);

/// The last marker strictly before the position.
std::optional<int> StretchMarkerIndexBefore(MediaItem_Take* take, double position);

} // namespace orvik
