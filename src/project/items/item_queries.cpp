/*
 * Answers questions about one item from the host's current state: its razor areas, the time
 * selection, its neighbours on the track and its take name. Nothing is kept between calls, so each
 * answer reads the item's position and length afresh.
 */
#include "project/items/item_queries.h"

#include "core/host/host_windows.h"
#include "platform/reaper/functions.h"
#include "platform/reaper/handles.h"
#include "platform/reaper/properties.h"
#include "platform/reaper/ranges.h"
#include "project/geometry/intervals.h"
#include "project/items/item_extent.h"
#include "project/razor/razor_cache.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <windows.h>

namespace orvik {
namespace {

constexpr double kEdgeTolerance = 0.001;

} // namespace

bool ItemMatchesRazorArea(MediaItem* item)
{
    MediaTrack* track = IsValid(item) ? reaper::GetMediaItem_Track(item) : nullptr;
    if (!IsValid(track))
        return false;
    const ItemExtent extent = GetItemExtent(item);
    const std::vector<RazorArea> areas = BuildRazorCache();
    // Both edges in time must agree to within a millisecond, but in height it is enough that area
    // and item overlap by more than the tolerance.
    return std::ranges::any_of(areas, [&](const RazorArea& area) {
        return area.track == track &&
               std::abs(area.startTime - extent.time.start) < kEdgeTolerance &&
               std::abs(area.endTime - extent.time.end) < kEdgeTolerance &&
               extent.vertical.start < area.areaBottom - kEdgeTolerance &&
               area.areaTop + kEdgeTolerance < extent.vertical.end;
    });
}

bool ItemOverlapsTimeSelection(MediaItem* item)
{
    if (!item)
        return false;
    TimeRange selection;
    // The first `false` makes this call read the selection instead of setting it.
    reaper::GetSet_LoopTimeRange2(nullptr, false, false, &selection.start, &selection.end, false);
    return RangeOverlapsArea(GetItemTimeRange(item), selection);
}

OverlapGroupTop GetOverlapGroupTop(MediaItem* item)
{
    if (!IsValid(item))
        return {};
    MediaTrack* track = reaper::GetMediaItem_Track(item);
    std::vector<MediaItem*> items;
    for (MediaItem* each : ItemsOf(track))
        items.push_back(each);

    std::vector<MediaItem*> group{item};
    TimeRange span = GetItemTimeRange(item);
    // A new member can bring in items passed over before it, so the scan starts again.
    for (std::size_t i = items.size(); i-- > 0;) {
        const TimeRange time = GetItemTimeRange(items[i]);
        if (!RangeOverlapsArea(time, span))
            continue;
        // The span grows to cover the whole group. For items at 0-2, 1-4 and 3-5, asked about the
        // first, the backward scan passes over 3-5, takes 1-4, and finds 3-5 on the next scan
        // against 0-4.
        span = {std::min(span.start, time.start), std::max(span.end, time.end)};
        if (std::ranges::find(group, items[i]) == group.end()) {
            group.push_back(items[i]);
            // The loop's decrement makes this the last item again. Only a new member restarts the
            // scan, so it must come to an end.
            i = items.size();
        }
    }

    RECT arrange{};
    GetClientRect(GetArrangeWindow(), &arrange);
    // Starting from the view's height caps the result there when the whole group lies further
    // down.
    int top = arrange.bottom - arrange.top;
    for (MediaItem* member : group)
        top = std::min(top, GetInt(member, "I_LASTY"));
    return {.top = top, .overlaps = group.size() >= 2};
}

std::string GetActiveTakeName(MediaItem* item)
{
    MediaItem_Take* take = item ? reaper::GetActiveTake(item) : nullptr;
    return take ? std::string{GetText(take, "P_NAME")} : std::string{};
}

} // namespace orvik
