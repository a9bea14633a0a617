#pragma once

#include <string_view>

#include <windows.h>

namespace orvik {

/// A modal box over the host's main window. `style` and the result are those of `MessageBox`.
/// The host's timers keep running while it is open, so a handle held across it may go stale.
int ShowMessage(std::string_view text, std::string_view title, UINT style = MB_OK);

} // namespace orvik
