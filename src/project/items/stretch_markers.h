#pragma once

#include "platform/reaper/types.h"

namespace orvik {

/// True when, at this zoom, the marker's pixel lies within its item or on an edge.
bool IsStretchMarkerInsideItem(MediaItem_Take* take, int markerIndex, double playRate,
                               double pixelsPerSecond);

/// Where the host draws the rate handle between two markers that are `width` pixels apart: in the
/// middle for a rate of 1, further left for a faster one.
double StretchRateToHandleX(double rate, int width);

} // namespace orvik
