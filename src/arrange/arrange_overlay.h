#pragma once

#include "platform/win32/subclass.h"

#include <functional>

// What the arrange view does when it paints and when it is resized. Interface thread only.

namespace orvik {

/// Lets the host paint, then paints the envelope hint, God Mode's razor areas and the script
/// tooltips over it, when one of them is wanted. Also keeps the rename field on its item and polls
/// the adaptive grid.
LRESULT PaintArrangeView(WindowMessage& message);

/// A window kept over the arrange view. The extension makes none, so it stays null unless one is
/// made for it; the workspace hides and shows it with the arrange view.
inline HWND g_ArrangeOverlayHwnd = nullptr;

/// Moves the overlay window, when there is one, to the point (x, y) of the main window's client
/// area, as large as the arrange view's client area and just after the main window in z-order,
/// then activates the main window. `width` and `height` are not looked at.
void PlaceArrangeOverlay(int x, int y, int width, int height);

/// For an overlay window: destroys it when it is closed, and leaves the rest to Windows.
LRESULT CALLBACK ArrangeOverlayWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

/// Starts the wait as a resize does, but asks for no check: `check` runs only if a resize comes
/// while it waits.
void StartScaleCheckWorker(std::function<void()> check);

/// Runs `check` on the interface thread two seconds after the first of a burst of resizes, once.
/// Unloading ends the wait without it.
void OnArrangeResized(std::function<void()> check);

} // namespace orvik
