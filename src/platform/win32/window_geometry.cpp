/*
 * Reads and changes the place of windows, turning a refusal by Windows into an empty optional,
 * zeros or another fixed value. Sizes, centring and the position in the parent start from the
 * window rectangle and so include the frame. SetWindowSizeAtOrigin takes its missing sizes from
 * the client area instead.
 */
#include "platform/win32/window_geometry.h"

#include "base/numbers.h"

#include <cstdlib>

namespace orvik {

std::optional<POINT> WndClientToScreen(HWND window, POINT client)
{
    return ClientToScreen(window, &client) ? std::optional{client} : std::nullopt;
}

std::optional<POINT> WndScreenToClient(HWND window, POINT screen)
{
    return ScreenToClient(window, &screen) ? std::optional{screen} : std::nullopt;
}

RECT WndGetClientRect(HWND window)
{
    RECT rect;
    return GetClientRect(window, &rect) ? rect : RECT{};
}

std::optional<RECT> WndGetWindowRect(HWND window)
{
    RECT rect;
    return GetWindowRect(window, &rect) ? std::optional{rect} : std::nullopt;
}

SIZE GetWindowSize(HWND window)
{
    const RECT rect = WndGetWindowRect(window).value_or(RECT{});
    return {Width(rect), Height(rect)};
}

SIZE GetWindowSizePercent(HWND window, double widthPercent, double heightPercent)
{
    const SIZE size = GetWindowSize(window);
    return {TruncToInt(size.cx * widthPercent / 100.0),
            TruncToInt(size.cy * heightPercent / 100.0)};
}

int GetVerticalCenterOffset(HWND window, int height)
{
    const std::optional<RECT> rect = WndGetWindowRect(window);
    if (!rect)
        return -1;
    const int spare = std::abs(Height(*rect)) - height;
    // An odd remainder is rounded up: a window 101 high and content 40 high leave 61, which gives
    // 30 + 1 = 31. Content that is 20 too high starts at -10.
    return spare / 2 + std::abs(spare % 2);
}

WindowPos GetWindowPosInParent(HWND window)
{
    const RECT rect = WndGetWindowRect(window).value_or(RECT{});
    POINT corner{rect.left, rect.top};
    // For a pop-up, GetParent gives the owner, so the corner is then relative to the owner's
    // client area.
    if (const HWND parent = GetParent(window))
        ScreenToClient(parent, &corner);
    // The remaining fields keep their defaults, so passing the result to SetWindowPos changes
    // neither z-order nor activation.
    return {.x = corner.x,
            .y = corner.y,
            .width = std::abs(Width(rect)),
            .height = std::abs(Height(rect))};
}

void AllowAnySize(LPARAM minMaxInfo)
{
    // Changes the structure that the message points to in place, and leaves its other limits as
    // they were.
    if (auto* info = reinterpret_cast<MINMAXINFO*>(minMaxInfo))
        info->ptMinTrackSize = {0, 0};
}

void RaiseToTop(HWND window)
{
    // The flags make Windows ignore the four zeros. SWP_NOACTIVATE is absent, so the call may
    // activate the window as well.
    SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

bool SetWindowSizeAtOrigin(HWND window, int width, int height)
{
    const RECT client = WndGetClientRect(window);
    // The client size is used as the new outer size: with a client area of 300 by 200, a width of
    // 0 and a height of 150 give a window of 300 by 150.
    return SetWindowPos(window, nullptr, 0, 0, width != 0 ? width : Width(client),
                        height != 0 ? height : Height(client), kKeepZOrder | SWP_NOACTIVATE);
}

RECT GetMonitorRectAtPoint(POINT screen, MonitorArea area)
{
    constexpr RECT kWithoutMonitor{0, 0, 800, 600};
    MONITORINFO monitor{.cbSize = sizeof monitor};
    // Any point has a nearest monitor, so the fixed rectangle serves only when its data cannot be
    // read.
    if (!GetMonitorInfoW(MonitorFromPoint(screen, MONITOR_DEFAULTTONEAREST), &monitor))
        return kWithoutMonitor;
    return area == MonitorArea::Work ? monitor.rcWork : monitor.rcMonitor;
}

} // namespace orvik
