#pragma once

#include "platform/reaper/properties.h"
#include "project/geometry/spans.h"

namespace orvik {

inline TimeRange GetItemTimeRange(MediaItem* item)
{
    const double position = GetNumber(item, "D_POSITION");
    return {position, position + GetNumber(item, "D_LENGTH")};
}

struct ItemExtent {
    TimeRange time;
    /// From top to bottom, in fractions of the track's height.
    Interval vertical;
};

inline ItemExtent GetItemExtent(MediaItem* item)
{
    const double top = GetNumber(item, "F_FREEMODE_Y");
    return {GetItemTimeRange(item), {top, top + GetNumber(item, "F_FREEMODE_H")}};
}

} // namespace orvik
