#pragma once

#include "platform/reaper/types.h"

#include <string_view>

// A MIDI take keeps the grid that it was edited with, as a density code and a grid type, and brings
// it back: in the arrange view while its inline editor is open, and in the MIDI editor. Interface
// thread only.

namespace orvik {

/// The last grid seen in the active MIDI editor's take; 0 before the first.
inline double g_LastMidiEditorGrid = 0.0;

struct TakeEditorView {
    /// 0 for each that the take's chunk does not give.
    double pixelsPerSecond = 0.0;
    double gridQuarters = 0.0;
};

/// The MIDI editor's view as its take stores it: the active editor's take, or with
/// `fromMidiEditor` false the active take of the first selected item.
TakeEditorView ReadTakeEditorView(bool fromMidiEditor);

/// The take's place in its item, or -1. The take's own item when none is given.
int GetTakeIndex(MediaItem_Take* take, MediaItem* item = nullptr);

/// Whether the first selected item has changed since the last call; its first sight is none.
bool SelectedItemChangedForGrid();

/// The adaptive grid, to the selected MIDI take with an open inline editor.
void StoreGridInSelectedTake();

/// The selected MIDI take with an open inline editor, to the adaptive grid's factor and type.
void ApplyTakeGridToProject();

/// Whether the grid of the active MIDI editor's take differs from the last one seen.
bool MidiEditorGridChanged();

/// The active MIDI editor's grid, to its take.
void StoreMidiEditorGridInTake();

/// The grid type that the editor's take stores, to the MIDI editor.
void ApplyTakeGridModeToMidiEditor();

/// The take's grid, to the MIDI editor, on every `nth` call; `reset` counts this call as the first.
void ApplyTakeGridToMidiEditor(int nth, bool reset);

/// The take's grid type and then its grid, to the MIDI editor now: what the editor's hooks do.
void ApplyTakeGridAndTypeToMidiEditor();

/// Gives the active MIDI editor the grid of entry n of `g_GridTable`.
void SetMidiEditorGridIndex(int n);

/// Writes the grid, in quarter notes, to the MIDI editor settings of the take's chunk.
void SetTakeEditorGridLine(MediaItem_Take* take, double gridQuarters);

/// The offset just past the "\n>\n" that closes the block opened at `start`, or -1.
int FindBlockEnd(std::string_view text, int start);

} // namespace orvik
