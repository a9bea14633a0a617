#pragma once

#include "platform/win32/subclass.h"

// The note view's mouse before the host sees it: the band below its top that moves presses up to
// the host's ruler, clicks that select a note or delete a controller event, the zoom drag that the
// keyboard starts, and the grid that follows the take. Interface thread only.

namespace orvik {

/// The buttons and modifier keys (`TestMouseAndModifierKeys`) held when the left button went down
/// on a visible note; 0 again after every left-button release. The accelerator hook reads it.
inline int g_MidiNotePressKeys = 0;

/// The procedure of the editor's note view, with its layout messages.
LRESULT NotesViewProcedure(HWND editor, WindowMessage& message);

/// Stores the grid of the active editor in its take when it has changed.
void CheckMidiEditorGridChange();

} // namespace orvik
