#pragma once

#include "platform/reaper/records.h"

struct HINSTANCE__;

// What the host handed to the entry point.

namespace orvik {

/// This library, for its resources and window classes.
inline HINSTANCE__* g_ModuleInstance = nullptr;

/// Null while the extension is not loaded.
inline const reaper::PluginRecord* g_PluginRec = nullptr;

/// The host's main window, which owns our message boxes.
inline HWND__* g_MainWindow = nullptr;

} // namespace orvik
