#pragma once

#include "midi_editor/editor_view.h"

#include <functional>
#include <optional>
#include <vector>

#include <windows.h>

// What lies under the mouse in a MIDI editor: the part of the editor, the time, the note row, the
// controller lane and the value on it. The host offers no such query, so it is worked out from the
// window under the point and the view that the take's chunk describes. Interface thread only.

namespace orvik {

struct MidiEditorHitInfo {
    /// "unknown", or "midi_editor" when the point lies in an editor whose view could be read.
    const char* window = "unknown";
    /// "", "unknown", "ruler", "piano", "notes" or "cc_lane".
    const char* segment = "";
    /// "", "cc_lane" on the note view's side, "cc_selector" on the keyboard's.
    const char* details = "";
    /// Given by the caller of the inline hit test, which reads them.
    MediaItem* item = nullptr;
    MediaItem_Take* take = nullptr;
    HWND editor = nullptr;
    /// The inline hit test answered.
    bool isInline = false;
    /// Project seconds under the point; the note view only.
    double position = -1.0;
    int noteRow = -1;
    /// 0 to 127, or 0 to 16383 on a 14-bit lane; the note view only.
    int ccValue = -1;
    int ccLaneIndex = -1;
    int ccLaneId = cc_lane::kNone;
    /// Which hit tests run: bit 0 or bit 5 for this one. An update leaves it.
    int mode = 1;

    /// Everything but the mode.
    void Reset() { *this = MidiEditorHitInfo{.mode = mode}; }
};

/// Refreshed at the cursor by the editor's procedures and tools.
inline MidiEditorHitInfo g_MidiHitInfo;

/// For the cursor when no point is given. `view`, when given, receives the view that was read.
void UpdateMidiHitInfo(MidiEditorHitInfo& info, std::optional<POINT> screenPoint = {},
                       MidiEditorView* view = nullptr);

/// False when the window belongs to no MIDI editor or the editor's view cannot be read. Reads the
/// take's chunk once.
bool HitTestMidiEditor(MidiEditorHitInfo& info, POINT screenPoint, HWND window,
                       MidiEditorView* viewRead = nullptr);

/// Readers of the shared record for the host's scripts, each refreshing it at the cursor first.
/// Project seconds, or -1 outside a note view.
double GetMidiPositionAtCursor();

/// The editor under the cursor, or null. The lane is given in the host's codes, and only when all
/// three of its outputs are asked for; -1 for each when no lane is under the cursor.
HWND GetMidiContextAtCursor(bool* inlineEditor, int* noteRow, int* ccLaneHostCode, int* ccValue,
                            int* ccLaneIndex);

/// The lane of a record: false, with lane -2 and value and index -1, when it has none.
bool GetMidiHitCcLane(const MidiEditorHitInfo& info, int* laneId, int* value, int* index);

/// The hit test for the take of `info` edited inline in the arrange view: `x` and `y` in the
/// arrange view's client pixels, and the item's lane there. False when the point misses the editor
/// or its view cannot be read.
bool HitTestInlineMidiTake(MidiEditorHitInfo& info, int x, int y, int laneTop, int laneHeight);

enum class MidiEditorPart { None, NoteView, PianoView, Other };

/// The editor that holds the window, and the editor's child that does (null for the editor itself).
MidiEditorPart ClassifyMidiEditorWindow(HWND window, HWND& editor, HWND& child);

bool IsBlackKey(int note);

/// What `BuildVisibleNoteRows` gives for the view; asked only for a point among the note rows.
using NoteRowList = std::function<std::vector<int>()>;

/// The hit test within one of the editor's children, in its client pixels; `view` must be valid.
void HitTestMidiEditorChild(MidiEditorHitInfo& info, MidiEditorPart part, POINT client,
                            SIZE clientSize, const MidiEditorView& view, const NoteRowList& rows);

} // namespace orvik
