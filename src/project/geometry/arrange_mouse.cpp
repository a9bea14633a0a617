/*
 * Turns the pointer's place into project time and applies it to the edit cursor or the time
 * selection. One lookup tries the arrange view first and the ruler second, and the cursor move
 * relies on it. The drag selection bypasses that lookup and works from the client points its
 * caller passes in.
 */
#include "project/geometry/arrange_mouse.h"

#include "core/host/host_windows.h"
#include "platform/reaper/functions.h"
#include "platform/win32/input.h"
#include "platform/win32/window_geometry.h"
#include "project/geometry/screen_points.h"
#include "project/geometry/time_axis.h"

#include <algorithm>
#include <utility>

namespace orvik {
namespace {

// A window rectangle's right and bottom edges are exclusive, hence the extra pixel: with the right
// edge at 1000, the last accepted column is 982. When the rectangle can't be read, no point is
// inside.
bool IsInsideScrollBars(HWND arrange, POINT screen)
{
    constexpr int kMargin = kArrangeScrollBarWidth + 1;
    const std::optional<RECT> rect = WndGetWindowRect(arrange);
    return rect && screen.x >= rect->left && screen.x <= rect->right - kMargin &&
           screen.y >= rect->top && screen.y <= rect->bottom - kMargin;
}

double SnapIf(bool snap, double time)
{
    return snap ? reaper::SnapToGrid(nullptr, time) : time;
}

} // namespace

std::optional<MouseTime> TimeUnderMouse(MouseTimeOptions options)
{
    const std::optional<POINT> mouse = WndGetCursorPos();
    if (!mouse)
        return std::nullopt;

    const HWND arrange = GetArrangeWindow();
    if (IsInsideScrollBars(arrange, *mouse) &&
        (!options.requireArrangeUnderMouse || WindowFromPoint(*mouse) == arrange))
        return MouseTime{.time = ScreenPointToTime(*mouse), .y = ScreenToArrangeY(*mouse)};

    // Only y is measured in the ruler's own window. The time still comes from the arrange view's
    // columns.
    const HWND ruler = options.allowRuler ? GetTimelineWindow() : nullptr;
    if (ruler && WindowFromPoint(*mouse) == ruler) {
        return MouseTime{.time = ScreenPointToTime(*mouse),
                         .y = WndScreenToClient(ruler, *mouse).value_or(POINT{}).y,
                         .onRuler = true};
    }
    return std::nullopt;
}

void MoveEditCursorToMouse(bool snap)
{
    if (const std::optional<MouseTime> mouse = TimeUnderMouse())
        reaper::SetEditCurPos2(nullptr, SnapIf(snap, mouse->time), false, false);
}

RECT SetTimeSelectionFromDrag(HWND window, POINT anchor, POINT current, double anchorTime,
                              bool snap)
{
    // Only the pointer's end snaps; the anchor's time is used as given. Columns decide the order:
    // an anchor at column 300 and 10 s with the pointer at column 200 and 8 s is swapped to 8..10.
    TimeRange selection{anchorTime, SnapIf(snap, ArrangeXToTime(current.x))};
    if (current.x <= anchor.x)
        std::swap(selection.start, selection.end);
    reaper::GetSet_LoopTimeRange2(nullptr, true, false, &selection.start, &selection.end, false);

    const RECT dragged{.left = std::min(anchor.x, current.x),
                       .top = std::min(anchor.y, current.y),
                       .right = std::max(anchor.x, current.x),
                       .bottom = std::max(anchor.y, current.y)};
    const RECT client = WndGetClientRect(window);
    RECT visible{};
    IntersectRect(&visible, &dragged, &client);
    return visible;
}

} // namespace orvik
