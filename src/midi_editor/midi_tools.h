#pragma once

// The actions that act on the event under the mouse in the active MIDI editor, and the tests that
// the note view's clicks use. Interface thread only.

namespace orvik {

/// Selects the note under the mouse alone and moves the edit cursor to its start. A note that the
/// editor's event filter hides is left alone.
void SelectNoteUnderMouse();

/// Deletes the controller event under the mouse on the lane under the mouse: the one nearest in
/// time when several are close enough. One undo point, and none when nothing was deleted.
void DeleteCcUnderMouse();

/// A note that the editor shows lies under the mouse.
bool NoteUnderMouse();

/// `DeleteCcUnderMouse` would delete something.
bool CcUnderMouse();

} // namespace orvik
