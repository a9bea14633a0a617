#include "api/project/arguments.h"
#include "model/host.h"
#include "model/midi_editors.h"
#include "model/project/handles.h"

namespace standin {
namespace {

HWND__* MIDIEditor_GetActive()
{
    Host& host = Host::Current();
    HWND__* editor = host.Get<MidiEditors>().active;
    return editor && host.GetDisplay().IsLiveWindow(editor) ? editor : nullptr;
}

/// A guess: the host answers only the editor that is open, and runs the command in its section.
bool MIDIEditor_OnCommand(HWND__* editor, int command)
{
    if (!editor || editor != MIDIEditor_GetActive())
        return false;
    Host::Current().commands.Run(command, Section::MidiEditor, editor);
    return true;
}

bool MIDIEditor_LastFocused_OnCommand(int command, bool inListView)
{
    Host& host = Host::Current();
    HWND__* editor = host.Get<MidiEditors>().lastFocused;
    if (inListView)
        ReportUnmodelled("the list view");
    if (!editor || !host.GetDisplay().IsLiveWindow(editor))
        return false;
    host.commands.Run(command, Section::MidiEditor, editor);
    return true;
}

/// 0 for the piano roll; any other window is no editor.
int MIDIEditor_GetMode(HWND__* window)
{
    Host& host = Host::Current();
    return host.Get<MidiEditors>().IsEditor(window) && host.GetDisplay().IsLiveWindow(window) ? 0
                                                                                              : -1;
}

MediaItem_Take* MIDIEditor_GetTake(HWND__* window)
{
    if (MIDIEditor_GetMode(window) != 0)
        return nullptr;
    MediaItem_Take* take = Host::Current().Get<MidiEditors>().TakeOf(window);
    return Find(take) ? take : nullptr;
}

/// A guess: a setting that the editor has never been given reads as -1.
int MIDIEditor_GetSetting_int(HWND__* window, const char* name)
{
    MidiEditors::Editor* editor = Host::Current().Get<MidiEditors>().Find(window);
    const std::string_view setting = TextArgument(name);
    if (!editor || !name)
        return -1;
    const auto found = editor->settings.find(std::string{setting});
    return found == editor->settings.end() ? -1 : found->second;
}

const ApiBindings kBindings{
    STANDIN_API(MIDIEditor_GetActive),
    STANDIN_API(MIDIEditor_OnCommand),
    STANDIN_API(MIDIEditor_LastFocused_OnCommand),
    STANDIN_API(MIDIEditor_GetMode),
    STANDIN_API(MIDIEditor_GetTake),
    STANDIN_API(MIDIEditor_GetSetting_int),
};

} // namespace
} // namespace standin
