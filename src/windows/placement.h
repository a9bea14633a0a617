#pragma once

#include "platform/reaper/functions.h"
#include "platform/win32/window_geometry.h"
#include "ui/dialog_window.h"

namespace orvik {

/// Sizes the window and centres it on an area as large as the host's main window, which is taken
/// to lie at the origin.
inline void CentreOnMainWindow(DialogWindow& window, SIZE size)
{
    const SIZE main = GetWindowSize(reaper::GetMainHwnd());
    window.SetSize(size.cx, size.cy);
    window.SetPosition(main.cx / 2 - size.cx / 2, main.cy / 2 - size.cy / 2);
}

} // namespace orvik
