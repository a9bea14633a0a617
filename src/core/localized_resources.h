#pragma once

#include "platform/win32/handles.h"

#include <windows.h>

// Our own dialog and menu resources, translated by the host's language pack when there is one.
// The host takes their names as narrow text; `MAKEINTRESOURCEA` gives one for a number.

namespace orvik {

enum class DialogMode { Modeless = 0, Modal = 1 };

/// The window of a modeless dialog, or the result of a modal one.
INT_PTR LocalizedDialog(HINSTANCE module, const char* templateName, HWND parent, DLGPROC procedure,
                        LPARAM parameter, DialogMode mode);

UniqueHandle<HMENU> LocalizedLoadMenu(HINSTANCE module, const char* name);

} // namespace orvik
