#pragma once

#include "platform/reaper/functions.h"

#include <windows.h>

// The MIDI editor's own commands that the extension runs or watches. What each does is the host's
// business; they are named for the part they play here.

namespace orvik {

enum class MidiEditorCommand : int {
    CloseWindow = 2,
    /// The option that Alt switches for the length of a drag.
    AltDragOption = 1014,
    EndPianoDrag = 39449,
    StartPianoDrag = 39457,
    SetupToggleOn = 40045,
    ZoomIn = 40111,
    ZoomOut = 40112,
    BeforeNoteSelection = 40214,
    Reframe = 40468,
    SetupToggleOff = 40481,
    AfterNoteClick = 40671,
    AfterNoteSelection = 40745,
};

inline void RunInEditor(HWND editor, MidiEditorCommand command)
{
    reaper::MIDIEditor_OnCommand(editor, static_cast<int>(command));
}

} // namespace orvik
