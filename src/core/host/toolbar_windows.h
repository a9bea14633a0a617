#pragma once

#include "core/host/menu_ini.h"

#include <windows.h>

// The toolbars on screen. A finder gives null for a toolbar that is closed.

namespace orvik {

/// In pixels, with the host's interface zoom and the screen's scale.
int ComputeScaledToolbarWidth(ToolbarKind kind, int number);

/// Never finds the piano roll's toolbar, of which each MIDI editor has one.
HWND FindToolbarWindow(int number, ToolbarKind kind);

/// Toolbar `number` of the host's numbered ones, found by its title.
HWND FindFloatingToolbar(int number);

/// Unless the user has named the main toolbar, this is the first floating one.
HWND FindMainToolbarWindow();

/// In the active MIDI editor.
HWND FindMidiEditorToolbarWindow();
HWND FindMidiEditorToolbarWindow(HWND editor);

} // namespace orvik
