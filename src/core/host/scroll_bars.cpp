/*
 * Reads and moves the scroll bars of host windows through the host's own functions, after asking
 * the host whether it knows the handle. A move has two parts: the thumb is set first, then a
 * scroll message makes the window's content follow.
 */
#include "core/host/scroll_bars.h"

#include "core/host/host_windows.h"
#include "platform/reaper/functions.h"

namespace orvik {
namespace {

bool IsHostWindow(HWND window)
{
    return window && reaper::ValidatePtr(window, "HWND");
}

} // namespace

std::optional<ScrollInfo> GetWindowScrollInfo(HWND window, ScrollBar bar)
{
    SCROLLINFO info{.cbSize = sizeof info, .fMask = SIF_ALL};
    if (!IsHostWindow(window) ||
        !reaper::CoolSB_GetScrollInfo(window, static_cast<int>(bar), &info))
        return std::nullopt;
    return ScrollInfo{.position = info.nPos,
                      .page = static_cast<int>(info.nPage),
                      .minimum = info.nMin,
                      .maximum = info.nMax,
                      .trackPosition = info.nTrackPos};
}

int GetArrangeScrollPosition(ScrollBar bar)
{
    // A refusal falls back to a default `ScrollInfo`, so it looks the same as a bar at 0.
    return GetWindowScrollInfo(GetArrangeWindow(), bar).value_or(ScrollInfo{}).position;
}

bool SetWindowScrollPos(HWND window, ScrollBar bar, int position)
{
    if (!IsHostWindow(window))
        return false;

    // The host answers with the previous position, so a first 0 need not be a failure.
    const auto moveThumb = [&] {
        return reaper::CoolSB_SetScrollPos(window, static_cast<int>(bar), position, TRUE) != 0;
    };
    // Going from 0 to 40, the first call answers 0 and the second 40, which confirms the move.
    // From 0 to 0 both answer 0, so no message is sent and the result is false.
    bool moved = moveThumb();
    if (!moved)
        moved = moveThumb();
    if (moved) {
        SendMessageW(window, bar == ScrollBar::Vertical ? WM_VSCROLL : WM_HSCROLL,
                     MAKEWPARAM(SB_THUMBPOSITION, position), 0);
    }
    return moved;
}

} // namespace orvik
