#pragma once

#include <windows.h>

namespace orvik {

/// Opens one more settings window. Each change in it takes effect and is stored at once.
HWND OpenSettingsWindow(HWND parent);

/// Adds the command that opens it to the host's extensions menu, unless it is there already.
void AddSettingsMenuEntry(HMENU menu);

} // namespace orvik
