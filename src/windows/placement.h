#pragma once

#include "platform/reaper/functions.h"
#include "platform/win32/window_geometry.h"
#include "ui/dialog_window.h"

#include <algorithm>

namespace orvik {

/// Sizes the window and centres it on an area as large as the host's main window, which is taken
/// to lie at the origin. A window taller than that area keeps its caption on the screen.
inline void CentreOnMainWindow(DialogWindow& window, SIZE size)
{
    const SIZE main = GetWindowSize(reaper::GetMainHwnd());
    window.SetSize(size.cx, size.cy);
    window.SetPosition(main.cx / 2 - size.cx / 2, std::max(0L, main.cy / 2 - size.cy / 2));
}

} // namespace orvik
