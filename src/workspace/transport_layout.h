#pragma once

#include <string_view>

#include <windows.h>

// Under the extension's own theme, floating toolbars 1 and 2 live inside the transport, at its left
// and right ends, and the grid selector beside the right one.

namespace orvik {

/// The theme's file lies in a folder, or has a name, with "Orvik" in it.
bool IsOrvikTheme();

/// Keeps the layout on each paint, and opens the grid menu on a right click over the grid selector.
/// Does nothing without a transport, or with `install` false.
void HookTransportWindow(bool install);

/// Makes the toolbar a child of the transport, at its left or right end.
void EmbedToolbarInTransport(HWND transport, HWND toolbar, bool rightSide);

void LayoutLeftTransportToolbar(HWND toolbar);

/// Places the grid selector too, and the toolbar when there is one. Returns where the selector
/// lies in the transport's client area.
RECT LayoutRightTransportToolbar(HWND toolbar);

/// The index of the theme's parameter of that description, and its value; -1 when there is none.
int FindThemeLayoutParameter(std::string_view description, int& value);

} // namespace orvik
