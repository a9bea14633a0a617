#pragma once

#include <windows.h>

// Selecting by what the arrange view shows. Interface thread only.

namespace orvik {

/// Selects exactly the items whose rectangles overlap `clientRect` of the arrange view.
void SelectItemsInRect(const RECT& clientRect);

/// Selects only the track under the pointer and gives the arrange view the keyboard.
void SelectTrackUnderMouseAndFocus();

} // namespace orvik
