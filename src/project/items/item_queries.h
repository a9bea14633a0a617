#pragma once

#include "platform/reaper/types.h"

#include <optional>
#include <string>

// Questions about items that the arrange hook asks. Interface thread only.

namespace orvik {

/// A razor area on the item's track lies exactly over the item, in time and height.
bool ItemMatchesRazorArea(MediaItem* item);

/// Against the project's time selection.
bool ItemOverlapsTimeSelection(MediaItem* item);

struct OverlapGroupTop {
    /// The highest row that the host last drew an item of the group at, within the arrange view.
    int top = 0;
    /// The group has at least two items.
    bool overlaps = false;
};

/// The items of the track that overlap the item, or one that does, and so on.
OverlapGroupTop GetOverlapGroupTop(MediaItem* item);

/// Empty when there is none.
std::string GetActiveTakeName(MediaItem* item);

} // namespace orvik
