/*
 * Decides whether a mouse point lies on a fade handle or on a stretch marker's rate handle. Both
 * tests turn away items that are too small, then convert project times to screen columns through
 * the point and compare pixels. The marker test starts at the nearest marker, moves on to the
 * first one inside the item, and picks the segment on the pointer's side. That segment's rate at
 * the marker gives the row of the handle.
 */
#include "project/items/handle_hit_test.h"

#include "base/numbers.h"
#include "core/host/config_variables.h"
#include "core/host/theme_metrics.h"
#include "platform/reaper/functions.h"
#include "platform/reaper/properties.h"
#include "project/geometry/screen_points.h"
#include "project/items/stretch_marker_search.h"
#include "project/items/stretch_markers.h"

#include <algorithm>

namespace orvik {
namespace {

// An automatic fade counts only while the set length is exactly 0, so a set length wins even when
// it is the shorter one.
double FadeLength(MediaItem* item, const char* length, const char* automatic)
{
    const double set = GetNumber(item, length);
    return set != 0.0 ? set : GetNumber(item, automatic);
}

struct StretchMarker {
    double position = 0.0;
    double sourcePosition = 0.0;
};

std::optional<StretchMarker> ReadMarker(MediaItem_Take* take, int index)
{
    StretchMarker marker;
    if (reaper::GetTakeStretchMarker(take, index, &marker.position, &marker.sourcePosition) < 0)
        return std::nullopt;
    return marker;
}

/// The rate that the handle beside marker `index` shows: at the right end of the segment before it,
/// or at the left end of the one after it. The take's ends play at the normal rate.
double HandleRate(MediaItem_Take* take, int index, int count, bool before)
{
    // Segment n runs from marker n to marker n + 1. With 4 markers the segments are 0 to 2, so
    // marker 0 has none before it and marker 3 none after it.
    const int first = before ? index - 1 : index;
    if ((before && index == 0) || (!before && index == count - 1))
        return 1.0;
    const std::optional<StretchMarker> a = ReadMarker(take, first);
    const std::optional<StretchMarker> b = ReadMarker(take, first + 1);
    if (!a || !b)
        return 1.0;
    const SegmentRates rates =
        StretchSegmentRates(reaper::GetTakeStretchMarkerSlope(take, first),
                            b->position - a->position, b->sourcePosition - a->sourcePosition);
    return before ? rates.end : rates.start;
}

} // namespace

SegmentRates StretchSegmentRates(double slope, double takeSeconds, double sourceSeconds)
{
    // Either case would divide by zero, here or in the average, so both ends keep the default rate
    // of 1.0.
    if (takeSeconds == 0.0 || slope == 1.0)
        return {};
    // `k` is the end rate over the start rate, and the start is chosen so that the two rates
    // average to source time over take time. Slope 0.5 with 4 s of source over 2 s gives k = 3 and
    // average 2, hence rates 1 and 3.
    const double k = (1.0 + slope) / (1.0 - slope);
    const double average = sourceSeconds / takeSeconds;
    const double start = 2.0 * average / (k + 1.0);
    return {start, start * k};
}

bool HitTestFadeHandle(MediaItem* item, VerticalSpan rows, int left, int right,
                       const PointInView& point)
{
    // Fixed sizes, whatever the interface scale: the host draws fade handles so too.
    constexpr int kReach = 7;
    constexpr int kReachBeforeStart = 3;
    constexpr int kReachAfterEnd = 4;
    if (!item || rows.height <= GetConfigInt("itemfade_minheight", 0) ||
        right - left < GetConfigInt("itemfade_minwidth", 0))
        return false;

    // A quarter of the height, within limits: 20 rows give 7, 60 give 15 and 200 give 24.
    const int band = std::clamp(TruncToInt(rows.height * 0.25), 7, 24);
    if (point.client.y < rows.top + 1 || point.client.y > rows.top + band)
        return false;

    const TimeRange time{GetNumber(item, "D_POSITION"),
                         GetNumber(item, "D_POSITION") + GetNumber(item, "D_LENGTH")};
    const double fadeIn = FadeLength(item, "D_FADEINLEN", "D_FADEINLEN_AUTO");
    const double fadeOut = FadeLength(item, "D_FADEOUTLEN", "D_FADEOUTLEN_AUTO");
    const int in = point.ToColumn(time.start + fadeIn);
    const int out = point.ToColumn(time.end - fadeOut);
    const int x = point.client.x;
    // Without a fade the handle sits on the item's edge, and its reach outside the item shrinks to
    // 3 pixels at the start and 4 at the end. Inside it stays 7.
    return IsBetween(x, in - (fadeIn <= 0.0 ? kReachBeforeStart : kReach), in + kReach) ||
           IsBetween(x, out - kReach, out + (fadeOut <= 0.0 ? kReachAfterEnd : kReach));
}

std::optional<int> HitTestStretchMarkerHandle(MediaItem_Take* take, VerticalSpan lane,
                                              const PointInView& point)
{
    const double scale = GetThemeDpiScale();
    const int upperReach = RoundToInt(5 * scale);
    const int lowerReach = RoundToInt(6 * scale);
    const int band = RoundToInt(9 * scale);
    MediaItem* item = take ? reaper::GetMediaItemTake_Item(take) : nullptr;
    if (!item || lane.height < RoundToInt(8 * scale))
        return std::nullopt;

    const double rate = GetNumber(take, "D_PLAYRATE");
    const double position = GetNumber(item, "D_POSITION");
    // Marker positions run in take time, so the distance from the item's start is scaled by the
    // play rate: an item at 10 s with rate 2 and the pointer at 13 s gives 6. `markerTime` below
    // reverses this.
    std::optional<int> nearest =
        NearestStretchMarkerIndex(take, (point.time.seconds - position) * rate);
    if (!nearest || rate <= 0.0)
        return std::nullopt;

    const int count = reaper::GetTakeNumStretchMarkers(take);
    int index = *nearest;
    // Goes only towards later markers. When none is inside the item, `index` ends at `count` and
    // there is no hit.
    while (index < count &&
           !IsStretchMarkerInsideItem(take, index, rate, point.time.pixelsPerSecond))
        ++index;
    const std::optional<StretchMarker> marker = ReadMarker(take, index);
    if (index >= count || !marker)
        return std::nullopt;

    const double markerTime = position + marker->position / rate;
    if (markerTime - point.time.viewStart <= 0.0)
        return std::nullopt;
    const int markerX = point.ToColumn(markerTime);
    const int x = point.client.x;
    // The left side is tested first, so a column that both ranges accept belongs to the segment
    // before the marker.
    const bool before = IsBetween(x, markerX - band, markerX);
    if (!before && !IsBetween(x, markerX, markerX + band + 1))
        return std::nullopt;

    const int handleY = TruncToInt(
        StretchRateToHandleX(HandleRate(take, index, count, before), lane.height) + lane.top);
    const int y = point.client.y;
    if (IsBetween(y, handleY - upperReach, handleY + lowerReach))
        return index;
    // On the marker's own columns the handle reaches one pixel further up and down.
    if (IsBetween(x, markerX, markerX + 1) &&
        IsBetween(y, handleY - upperReach - 1, handleY + lowerReach + 1))
        return index;
    return std::nullopt;
}

} // namespace orvik
