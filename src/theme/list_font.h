#pragma once

#include <windows.h>

// The extension's typeface in the lists and trees of the host's windows.

namespace orvik {

/// List views, tree views and list boxes.
bool IsListLikeControl(HWND window);

/// The class of the ladder 0, 100, ... 900 at or above `weight`, moved `steps` classes heavier.
int StepFontWeight(int weight, int steps);

/// Gives a list-like control the embedded face, in the size of its font and a little heavier. A
/// control that has it already is left as it is. The fonts last until the extension unloads, and
/// controls of the same font share one.
void ApplyListFont(HWND control);

/// To the window and everything inside it.
void ApplyListFontToWindowTree(HWND window);

/// The control's own font at weight 700.
void MakeControlFontBold(HWND control);

} // namespace orvik
