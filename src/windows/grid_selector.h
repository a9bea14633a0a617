#pragma once

#include <windows.h>

// The grid-division selector that sits in the transport bar: a list of divisions and a menu of
// grid options, two views of the adaptive grid. Interface thread only.

namespace orvik {

/// The selector inside the transport, as the start-up layout placed it; null until then.
inline HWND g_TransportGridHwnd = nullptr;

/// Makes the selector, which lives until the host destroys its parent.
HWND OpenGridComboBox(HWND parent);

/// The grid menu of the last selector made, below its lower left corner.
void ShowTransportGridMenu();

} // namespace orvik
