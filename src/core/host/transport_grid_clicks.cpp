#include "core/host/transport_grid_clicks.h"

namespace orvik {
namespace {

/// The selector's own control inside its window.
constexpr int kSelectorControlId = 2;

} // namespace

LRESULT TransportGridRightClickProc(WindowMessage& message)
{
    if (message.id != WM_RBUTTONUP)
        return message.Forward();
    const HWND selector = GetDlgItem(message.window, kSelectorControlId);
    SendMessageW(selector, WM_LBUTTONDOWN, 0, 0);
    SendMessageW(selector, WM_LBUTTONUP, 0, 0);
    return 0;
}

} // namespace orvik
