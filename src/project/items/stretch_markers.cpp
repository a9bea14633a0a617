/*
 * Answers two pixel questions about stretch markers: whether one falls inside its item at a given
 * zoom, and where the rate handle sits between two of them.
 */
#include "project/items/stretch_markers.h"

#include "base/numbers.h"
#include "platform/reaper/functions.h"
#include "platform/reaper/properties.h"

#include <algorithm>
#include <cmath>

namespace orvik {

bool IsStretchMarkerInsideItem(MediaItem_Take* take, int markerIndex, double playRate,
                               double pixelsPerSecond)
{
    MediaItem* item = take ? reaper::GetMediaItemTake_Item(take) : nullptr;
    double takeSeconds = 0.0;
    if (!item || reaper::GetTakeStretchMarker(take, markerIndex, &takeSeconds, nullptr) < 0)
        return false;

    const double start = GetNumber(item, "D_POSITION");
    const double left = RoundAwayFromZero(start * pixelsPerSecond) - 1.0;
    const double right = std::trunc((start + GetNumber(item, "D_LENGTH")) * pixelsPerSecond);
    // Dividing by the play rate turns take time into project time: at rate 2, a marker at 4 s in
    // an item that starts at 10 s lies at 12 s.
    const double marker = std::trunc((takeSeconds / playRate + start) * pixelsPerSecond);
    return ClampToRange(marker, left, right) == marker;
}

double StretchRateToHandleX(double rate, int width)
{
    constexpr int kMargin = 4;
    const int centre = width / 2;
    // Rate 2 leans by -0.5 and rate 0.5 by +0.5, so at width 100 the handle stands at 27 or 73.
    const double lean = rate > 1.0 ? 1.0 / rate - 1.0 : 1.0 - rate;
    const double x = centre + lean * (centre - kMargin);
    return x < 0.0 ? 0.0 : std::min<double>(x, width);
}

} // namespace orvik
