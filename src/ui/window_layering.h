#pragma once

#include <string_view>

#include <windows.h>

// How a window lies over the others: its transparency and its place in the z-order.

namespace orvik {

/// With an "A" in `mode`, `value` is the opacity from 0 to 1; otherwise it is a colour 0xRRGGBB
/// that becomes transparent. Applies to the window's root. False when Windows refuses.
bool SetWindowOpacity(HWND window, std::string_view mode, double value);

/// `keyword` holds "BOTTOM", "NOTOP", "TOPMOST" or "TOP"; else "INSERT" or "AFTER" to go below
/// `insertAfter`; else ends with the handle, in hexadecimal, of the window to go below.
bool SetWindowZOrder(HWND window, std::string_view keyword, HWND insertAfter);

} // namespace orvik
