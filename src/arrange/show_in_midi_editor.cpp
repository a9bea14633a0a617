/*
 * Opens a MIDI item in the MIDI editor through the host's own commands and then reframes the
 * editor.
 */
#include "arrange/show_in_midi_editor.h"

#include "arrange/arrange_changes.h"
#include "platform/reaper/commands.h"
#include "platform/reaper/edit_scopes.h"
#include "project/items/source_type.h"

#include <windows.h>

namespace orvik {

void ShowItemInOpenMidiEditor(MediaItem* item, bool select)
{
    HWND editor = reaper::MIDIEditor_GetActive();
    // The host can still have an active editor whose window is hidden, so the window's own visible
    // bit is tested too.
    if (GetSourceTypeCode(reaper::GetActiveTake(item)) != SourceType::Midi || !editor ||
        (GetWindowLongPtrW(editor, GWL_STYLE) & WS_VISIBLE) == 0)
        return;
    {
        const RefreshHold hold;
        if (select) {
            reaper::SetMediaItemSelected(item, true);
            RunCommand(HostCommand::OpenInMidiEditor);
            RunCommand(HostCommand::UnselectAllItems);
        } else {
            RunCommand(HostCommand::OpenInMidiEditor);
        }
    }
    // Runs after the block above has ended, and the refresh hold with it.
    ReframeMidiEditor();
}

} // namespace orvik
