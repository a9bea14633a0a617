#pragma once

#include <optional>

#include <windows.h>

// Where windows are. An empty optional means that Windows refused, as it does for a dead window.

namespace orvik {

constexpr int Width(const RECT& rect)
{
    return rect.right - rect.left;
}

constexpr int Height(const RECT& rect)
{
    return rect.bottom - rect.top;
}

std::optional<POINT> WndClientToScreen(HWND window, POINT client);
std::optional<POINT> WndScreenToClient(HWND window, POINT screen);

/// All zero for a dead window.
RECT WndGetClientRect(HWND window);

/// In screen coordinates.
std::optional<RECT> WndGetWindowRect(HWND window);

/// Of the window rectangle; zero for a dead window.
SIZE GetWindowSize(HWND window);
SIZE GetWindowSizePercent(HWND window, double widthPercent, double heightPercent);

/// The y that centres something of that height on the window; -1 for a dead window.
int GetVerticalCenterOffset(HWND window, int height);

/// The arguments of `SetWindowPos`.
struct WindowPos {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    HWND insertAfter = nullptr;
    UINT flags = SWP_NOZORDER | SWP_NOACTIVATE;
};

/// Flags of `SetWindowPos` that leave the window, and those it owns, at their place in the z-order.
constexpr UINT kKeepZOrder = SWP_NOZORDER | SWP_NOOWNERZORDER;

/// The answer to `WM_GETMINMAXINFO` that sets no smallest size, so that a layout can shrink the
/// window to nothing.
void AllowAnySize(LPARAM minMaxInfo);

/// Above its siblings, where it is and at its size.
void RaiseToTop(HWND window);

/// In the parent's client coordinates, or the screen's without a parent.
WindowPos GetWindowPosInParent(HWND window);

/// Moves the window to its parent's corner. A width or height of 0 stands for the client area's.
bool SetWindowSizeAtOrigin(HWND window, int width, int height);

enum class MonitorArea { Full, Work };

/// Of the monitor nearest to the point.
RECT GetMonitorRectAtPoint(POINT screen, MonitorArea area);

} // namespace orvik
