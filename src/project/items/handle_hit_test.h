#pragma once

#include "platform/reaper/types.h"
#include "project/geometry/screen_points.h"
#include "project/geometry/spans.h"

#include <optional>

// The handles that the host draws on items: fades, and the rates between stretch markers. Spans
// are in the arrange view's client coordinates.

namespace orvik {

/// The point is on the handle of the item's fade-in or fade-out. An item without fades has them
/// at its edges.
bool HitTestFadeHandle(MediaItem* item, VerticalSpan rows, int left, int right,
                       const PointInView& point);

/// The marker whose rate handle is under the point.
std::optional<int> HitTestStretchMarkerHandle(MediaItem_Take* take, VerticalSpan lane,
                                              const PointInView& point);

/// The rates at the two ends of a segment between stretch markers, from its slope and from how
/// much source time it plays over how much of the take's time.
struct SegmentRates {
    double start = 1.0;
    double end = 1.0;
};

SegmentRates StretchSegmentRates(double slope, double takeSeconds, double sourceSeconds);

} // namespace orvik
