#pragma once

#include "platform/reaper/properties.h"

// Item time is in seconds from the item's start. A null item starts with the project.

namespace orvik {

inline double ItemTimeToProjectTime(MediaItem* item, double itemSeconds)
{
    return item ? itemSeconds + GetNumber(item, "D_POSITION") : itemSeconds;
}

inline double ProjectTimeToItemTime(MediaItem* item, double projectSeconds)
{
    return item ? projectSeconds - GetNumber(item, "D_POSITION") : projectSeconds;
}

} // namespace orvik
