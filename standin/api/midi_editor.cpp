#include "api/binding.h"
#include "model/host.h"
#include "model/midi_editors.h"
#include "model/project/handles.h"
#include "model/project/take.h"

namespace standin {
namespace {

HWND__* MIDIEditor_GetActive()
{
    Host& host = Host::Current();
    HWND__* editor = host.Get<MidiEditors>().active;
    return editor && host.GetDisplay().IsLiveWindow(editor) ? editor : nullptr;
}

MediaItem_Take* MIDIEditor_GetTake(HWND__* editor)
{
    Host& host = Host::Current();
    const MidiEditors& editors = host.Get<MidiEditors>();
    return editor && editor == MIDIEditor_GetActive() ? HandleOf(Resolve(editors.take)) : nullptr;
}

/// A guess: the host answers only the editor that is open, and runs the command in its section.
bool MIDIEditor_OnCommand(HWND__* editor, int command)
{
    if (!editor || editor != MIDIEditor_GetActive())
        return false;
    Host::Current().commands.Run(command, Section::MidiEditor, editor);
    return true;
}

const ApiBindings kBindings{
    STANDIN_API(MIDIEditor_GetActive),
    STANDIN_API(MIDIEditor_OnCommand),
    STANDIN_API(MIDIEditor_GetTake),
};

} // namespace
} // namespace standin
