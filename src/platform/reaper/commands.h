#pragma once

#include "platform/reaper/functions.h"

namespace orvik {

/// The host's own commands of the main section, in the order of their numbers.
enum class HostCommand : int {
    Play = 1007,
    Pause = 1008,
    Record = 1013,
    Stop = 1016,
    ToggleSnap = 1157,
    Quit = 40004,
    RenderProject = 40015,
    SelectAll = 40035,
    PlayStop = 40044,
    ToggleEnvelopePointsMoveWithItems = 40070,
    ToggleMasterTrackVisible = 40075,
    SetAllMediaOffline = 40100,
    SetAllMediaOnline = 40101,
    OpenInMidiEditor = 40153,
    SelectAllItems = 40182,
    UnselectAllItems = 40289,
    UnselectEnvelopePoints = 40331,
    ToggleVirtualKeyboard = 40377,
    ToggleOffsetOverlappingItems = 40507,
    MoveEditCursorToMouse = 40513,
    MoveEditCursorToMouseWithoutSnap = 40514,
    RemoveTimeSelection = 40635,
    ToggleKeysToVirtualKeyboard = 40637,
    StopAndDeleteRecording = 40668,
    RenameTrack = 40696,
    CopyItems = 40698,
    SnapOff = 40753,
    SnapOn = 40754,
    HalveGrid = 40783,
    DoubleGrid = 40786,
    CloseAllProjects = 40886,
    ToggleTrimBehindItems = 41117,
    EnableTrimBehindItems = 41120,
    DisableTrimBehindItems = 41121,
    DuplicateItems = 41295,
    DuplicateSelectedArea = 41296,
    GlueItems = 41588,
    Paste = 42398,
    ClearRazorAreas = 42406,
    EncloseItemsInRazorAreas = 42409,
    ToggleTrimBehindRazorAreas = 42421,
    ToggleRazorAffectsAllEnvelopes = 42459,
};

/// The command passes through the command hooks first, our own included.
inline void RunCommand(HostCommand command)
{
    reaper::Main_OnCommand(static_cast<int>(command), 0);
}

/// For a command of another extension, which may not be loaded. The name begins with "_".
inline void RunNamedCommand(const char* name)
{
    if (const int command = reaper::NamedCommandLookup(name))
        reaper::Main_OnCommand(command, 0);
}

inline bool IsCommandOn(HostCommand toggle)
{
    return reaper::GetToggleCommandState(static_cast<int>(toggle)) == 1;
}

/// Runs the toggle when it is in the other state. A command that reports no state is not run.
inline void SwitchCommand(HostCommand toggle, bool on)
{
    if (reaper::GetToggleCommandState(static_cast<int>(toggle)) == (on ? 0 : 1))
        RunCommand(toggle);
}

/// The MIDI editor's own commands that the extension runs or watches. What each does is the host's
/// business; they are named for the part they play here.
enum class MidiEditorCommand : int {
    CloseWindow = 2,
    /// The option that Alt switches for the length of a drag.
    AltDragOption = 1014,
    EndPianoDrag = 39449,
    StartPianoDrag = 39457,
    SetupToggleOn = 40045,
    ZoomIn = 40111,
    ZoomOut = 40112,
    CoarserGrid = 40210,
    FinerGrid = 40212,
    BeforeNoteSelection = 40214,
    Reframe = 40468,
    SetupToggleOff = 40481,
    AfterNoteClick = 40671,
    AfterNoteSelection = 40745,
    /// The first of three grid types: straight, triplet and dotted.
    StraightGrid = 41003,
    /// The named grid lengths run from here to the coarsest.
    FinestNamedGrid = 41008,
    CoarsestNamedGrid = 41015,
};

/// The command `steps` places after `first`, where the host numbers a row of commands in order.
constexpr MidiEditorCommand Following(MidiEditorCommand first, int steps)
{
    return static_cast<MidiEditorCommand>(static_cast<int>(first) + steps);
}

inline void RunInEditor(HWND__* editor, MidiEditorCommand command, int times = 1)
{
    for (int i = 0; i < times; ++i)
        reaper::MIDIEditor_OnCommand(editor, static_cast<int>(command));
}

} // namespace orvik
