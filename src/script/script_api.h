#pragma once

#include "platform/reaper/types.h"
#include "script/registration.h"

#include <span>

#include <windows.h>

// The functions that the extension offers to the host's scripts. Nothing inside the extension
// calls them. Interface thread only.

namespace orvik {

/// A number of 32000 or less names a cursor of the host program, a larger one a system cursor.
HCURSOR Orvik_Mouse_LoadCursor(int cursorNumber);

/// Loads a file once per path, as the script spells it, unless told to load it anew. Null for a
/// missing path, one that is not UTF-8 and a file that is not a cursor.
HCURSOR Orvik_Mouse_LoadCursorFromFile(const char* pathAndFileName, bool* forceNewLoadOptional);

void Orvik_Mouse_SetCursor(HCURSOR cursorHandle);
HWND Orvik_Window_GetFocus();
HWND Orvik_Window_GetParent(HWND windowHWND);
HWND Orvik_Window_GetForeground();

/// The eight functions that are registered as a table; the others are exported records.
std::span<const ScriptApiTableEntry> ScriptApiTable();

/// Registers the table at once and puts the two exported records on their list, for
/// `RegisterExportedFunctions`.
void RegisterScriptFunctions();

} // namespace orvik
