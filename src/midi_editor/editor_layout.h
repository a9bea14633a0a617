#pragma once

#include <windows.h>

// What the editor's procedures change in the layout messages that the host sends its children.

namespace orvik {

/// The editor's layout in pixels at scale 1: a width of 128, the 32 by which the keyboard and the
/// note view reach above their windows, the 50 by which the note view takes over the keyboard's
/// left part, a margin of 6, and an offset of -100.
inline constexpr int kMidiLayoutWidth = 128;
inline constexpr int kMidiViewTopExtension = 32;
inline constexpr int kNoteViewShift = 50;
inline constexpr int kMidiLayoutMargin = 6;
inline constexpr int kMidiLayoutOffset = -100;

/// `kMidiViewTopExtension` at the theme's scale.
int GetMidiViewTopExtension();

/// The width less the note view's shift, at the theme's scale.
int GetMidiLayoutWidthLessShift();

/// `kMidiLayoutMargin` at the theme's scale.
int GetMidiLayoutMargin();

/// `WM_NCCALCSIZE`: the client area begins `pixels` above the window's top.
void RaiseClientTop(LPARAM calcSizeParams, int pixels);

/// Of the editor's own window.
int GetEditorHeight(HWND editor);

} // namespace orvik
