#pragma once

#include "base/scope.h"

#include <windows.h>

namespace orvik {

/// Keeps a window from drawing until the scope ends. With `repaint`, it is then drawn afresh, frame
/// and children included.
class [[nodiscard]] RedrawPause : Pinned {
public:
    explicit RedrawPause(HWND window, bool repaint = false) : m_window{window}, m_repaint{repaint}
    {
        SendMessageW(m_window, WM_SETREDRAW, FALSE, 0);
    }

    ~RedrawPause()
    {
        SendMessageW(m_window, WM_SETREDRAW, TRUE, 0);
        if (m_repaint)
            RedrawWindow(m_window, nullptr, nullptr,
                         RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_FRAME);
    }

private:
    HWND m_window;
    bool m_repaint;
};

} // namespace orvik
