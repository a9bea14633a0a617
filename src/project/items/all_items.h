#pragma once

#include "platform/reaper/ranges.h"

#include <vector>

namespace orvik {

/// The items of the active project, track by track.
inline std::vector<MediaItem*> CollectAllItems()
{
    // The host finds the project's n-th item by counting through the tracks, each time anew.
    std::vector<MediaItem*> items;
    for (MediaTrack* track : Tracks()) {
        for (MediaItem* item : ItemsOf(track))
            items.push_back(item);
    }
    return items;
}

} // namespace orvik
