#pragma once

#include <windows.h>

// What the editor's procedures change in the layout messages that the host sends its children.

namespace orvik {

/// 32 pixels at the theme's scale: how far the keyboard and the note view reach above their
/// windows.
int GetMidiViewTopExtension();

/// `WM_GETMINMAXINFO`: no smallest size, so the host's layout can shrink a child to nothing.
void AllowAnySize(LPARAM minMaxInfo);

/// `WM_NCCALCSIZE`: the client area begins `pixels` above the window's top.
void RaiseClientTop(LPARAM calcSizeParams, int pixels);

/// Of the editor's own window.
int GetEditorHeight(HWND editor);

} // namespace orvik
