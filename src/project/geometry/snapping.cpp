/*
 * Finds where a time or a screen column snaps to, and how many pixels away that is. Candidates
 * come from the host's grid and, for the combined search, from items near the mouse. Distances are
 * measured at the current zoom.
 */
#include "project/geometry/snapping.h"

#include "core/host/grid_options.h"
#include "core/host/host_windows.h"
#include "platform/reaper/functions.h"
#include "platform/win32/input.h"
#include "platform/win32/window_geometry.h"
#include "project/geometry/arrange_rects.h"
#include "project/items/item_extent.h"

#include <cmath>

namespace orvik {
namespace {

int PixelsBetween(double a, double b)
{
    // Truncates, so targets less than a pixel away count as distance 0.
    return TruncToInt(reaper::GetHZoomLevel() * std::abs(a - b));
}

} // namespace

SnapTarget DistanceToSnapTarget(double time)
{
    constexpr int kItemMargin = 12;
    double target = reaper::SnapToGrid(nullptr, time);
    if (const std::optional<POINT> mouse = WndGetCursorPos()) {
        // Items are picked by the pointer's position, not by `time`. Without a pointer position
        // the grid's answer stands.
        for (MediaItem* item : GetItemsNearPoint(*mouse, kItemMargin)) {
            const TimeRange edges = GetItemTimeRange(item);
            target = NearerValue(time, edges.start, NearerValue(time, edges.end, target));
        }
    }
    return {target, PixelsBetween(target, time)};
}

double SnapToGridPlain(double time)
{
    // Has to live until the host has snapped, since the changed options last only as long as this
    // object.
    const ScopedConfigBits snapping = SnapToVisibleGrid();
    return reaper::SnapToGrid(nullptr, time);
}

int PixelsToGridSnap(double time)
{
    return PixelsBetween(SnapToGridPlain(time), time);
}

int SnappedArrangeX(double screenX)
{
    const int left = WndGetWindowRect(GetArrangeWindow()).value_or(RECT{}).left;
    const double time = (screenX - left) / reaper::GetHZoomLevel() + GetArrangeViewRange().start;
    return TimeToViewOffsetX(reaper::SnapToGrid(nullptr, time)) + left;
}

} // namespace orvik
