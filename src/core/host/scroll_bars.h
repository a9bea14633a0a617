#pragma once

#include <optional>

#include <windows.h>

// The scroll bars that the host draws itself. A window that it does not know is refused.

namespace orvik {

enum class ScrollBar { Horizontal = SB_HORZ, Vertical = SB_VERT };

struct ScrollInfo {
    int position = 0;
    int page = 0;
    int minimum = 0;
    int maximum = 0;

    /// Where the thumb is while it is dragged.
    int trackPosition = 0;
};

std::optional<ScrollInfo> GetWindowScrollInfo(HWND window, ScrollBar bar);

/// The arrange view's; 0 when the host refuses.
int GetArrangeScrollPosition(ScrollBar bar);

/// Moves the thumb and has the window scroll there.
bool SetWindowScrollPos(HWND window, ScrollBar bar, int position);

} // namespace orvik
