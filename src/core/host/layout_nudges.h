#pragma once

#include <windows.h>

// Some of the host's windows lay themselves out again only after mouse input, which these post.

namespace orvik {

/// `SetWindowSizeAtOrigin`, then a click in the window's corner.
bool SetWindowSizeAtOriginAndClick(HWND window, int width, int height);

/// Drags the window's right edge a little to the left and back.
void NudgeWindowWithClicks(HWND window);

} // namespace orvik
