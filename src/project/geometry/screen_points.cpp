/*
 * Converts screen points to arrange view coordinates and times, and asks the host which item or
 * track lies there. Times are built from the client column, the host's zoom and the view's start.
 * A point can also be read once through a time axis, so that later conversions use the same view.
 */
#include "project/geometry/screen_points.h"

#include "base/numbers.h"
#include "core/host/host_windows.h"
#include "platform/reaper/functions.h"
#include "platform/win32/window_geometry.h"

namespace orvik {

TimeAtPoint ScreenPointToTimeEx(POINT screen)
{
    const RECT view = WndGetWindowRect(GetArrangeWindow()).value_or(RECT{});
    TimeAtPoint time{.pixelsPerSecond = reaper::GetHZoomLevel()};
    reaper::GetSet_ArrangeView2(nullptr, false, view.left, view.right - kArrangeScrollBarWidth,
                                &time.viewStart, &time.viewEnd);
    // At 100 pixels per second and a view starting at 5 s, client column 250 gives 7.5 s. The
    // view's start must have been read by now.
    time.seconds = ScreenToArrangeX(screen) / time.pixelsPerSecond + time.viewStart;
    return time;
}

double ScreenPointToTime(POINT screen)
{
    return ScreenPointToTimeEx(screen).seconds;
}

int PointInView::ToColumn(double seconds) const
{
    // Uses the stored start and zoom rather than the host's current ones, so scrolling after the
    // read does not shift the result.
    return RoundToInt((seconds - time.viewStart) * time.pixelsPerSecond);
}

PointInView ReadPointInView(POINT screen, const TimeAxis& axis)
{
    const POINT client = ScreenToArrange(screen);
    return {.screen = screen,
            .client = client,
            .time = {.seconds = axis.ToTime(client.x),
                     .viewStart = axis.TimeAtLeftEdge(),
                     .pixelsPerSecond = axis.PixelsPerSecond()}};
}

POINT ScreenToArrange(POINT screen)
{
    // If the conversion fails, the screen point comes back unchanged, still in screen coordinates.
    return WndScreenToClient(GetArrangeWindow(), screen).value_or(screen);
}

int ScreenToArrangeX(POINT screen)
{
    return ScreenToArrange(screen).x;
}

int ScreenToArrangeY(POINT screen)
{
    return ScreenToArrange(screen).y;
}

ItemAtPoint HostGetItemFromPoint(POINT screen, bool allowLocked)
{
    ItemAtPoint hit;
    hit.item = reaper::GetItemFromPoint(screen.x, screen.y, allowLocked, &hit.take);
    return hit;
}

TrackAtPoint HostGetTrackFromPoint(POINT screen)
{
    TrackAtPoint hit;
    hit.track = reaper::GetTrackFromPoint(screen.x, screen.y, &hit.info);
    return hit;
}

} // namespace orvik
