#pragma once

#include <windows.h>

namespace orvik {

inline HWND WndGetFocus()
{
    return GetFocus();
}

inline HWND WndGetForegroundWindow()
{
    return GetForegroundWindow();
}

/// The owner, for a pop-up window.
inline HWND WndGetParent(HWND window)
{
    return GetParent(window);
}

/// Null when the first child is hidden, whatever the others are.
inline HWND GetVisibleFirstChild(HWND window)
{
    const HWND child = GetWindow(window, GW_CHILD);
    return IsWindowVisible(child) ? child : nullptr;
}

/// A null rectangle means the whole client area. A null window is refused: Windows would repaint
/// the whole desktop.
inline bool WndInvalidateRect(HWND window, const RECT* rect, bool erase)
{
    return window && InvalidateRect(window, rect, erase);
}

} // namespace orvik
