#pragma once

#include "platform/reaper/types.h"

#include <vector>

namespace orvik {

/// Leaves exactly the items of the active project selected that are not in `snapshot`.
void SelectItemsAddedSinceSnapshot(const std::vector<MediaItem*>& snapshot);

} // namespace orvik
