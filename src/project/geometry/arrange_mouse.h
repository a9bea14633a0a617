#pragma once

#include <optional>

#include <windows.h>

namespace orvik {

struct MouseTimeOptions {
    bool allowRuler = false;
    /// Refuses a pointer that is on another window in front of the arrange view.
    bool requireArrangeUnderMouse = false;
};

struct MouseTime {
    double time = 0.0;
    /// In the client coordinates of the arrange view, or of the ruler.
    int y = 0;
    bool onRuler = false;
};

/// Nothing outside the arrange view and on its scroll bars.
std::optional<MouseTime> TimeUnderMouse(MouseTimeOptions options = {});

/// Does nothing while the pointer is outside the arrange view.
void MoveEditCursorToMouse(bool snap);

/// Selects the time between a drag's anchor and the pointer, both client points of `window`.
/// Returns as much of the rectangle between the two as lies in the window.
RECT SetTimeSelectionFromDrag(HWND window, POINT anchor, POINT current, double anchorTime,
                              bool snap);

} // namespace orvik
