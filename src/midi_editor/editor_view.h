#pragma once

#include "platform/reaper/types.h"

#include <optional>
#include <string_view>
#include <vector>

// The host does not tell an extension how its MIDI editor is scrolled and zoomed, which controller
// lanes it shows or what its event filter hides: it keeps all of that in the edited take's state
// chunk. Interface thread only.

namespace orvik {

/// Controller lanes as the take's chunk numbers them. The host's "last_clicked_cc_lane" setting
/// numbers them otherwise; `CcLaneFromHostCode` converts.
namespace cc_lane {
constexpr int kNone = -2;
constexpr int kVelocity = -1;
constexpr int kPitchBend = 128;
constexpr int kProgram = 129;
constexpr int kChannelPressure = 130;
constexpr int kFirst14Bit = 134;
constexpr int kLast14Bit = 165;
constexpr int kUnhandled = 167;
} // namespace cc_lane

/// Lane id to host code, and back: -1 and `cc_lane::kNone` for what the other numbering lacks.
int CcLaneToHostCode(int laneId);
int CcLaneFromHostCode(int code);

/// A snapshot of a MIDI editor's view, read from its take's chunk. Lives for one call; positions
/// and lengths are in ticks of the take's source.
struct MidiEditorView {
    MediaItem_Take* take = nullptr;
    HWND__* editor = nullptr;
    double startPosition = -1.0;
    /// Pixels per tick when the view is beat-based, pixels per second otherwise.
    double horizontalZoom = -1.0;
    /// Note rows scrolled off the top; row 0 is note 127.
    int verticalPosition = -1;
    int rowHeight = -1;
    /// 0 all 128 rows, 1 the rows of used notes, 2 the rows of used or named notes.
    int noteRowMode = -1;
    int timebase = -1;
    /// 0 piano keys; any other value plain rows.
    int keyboardMode = -1;
    /// 0-based channel whose note names are shown.
    int drawChannel = -1;
    int ppq = -1;
    int lastClickedCcLane = -666;

    /// Bit n lets channel n through.
    int filterChannels = -1;
    /// A status type such as 0x90, or -1 for all.
    int filterType = -1;
    int filterParamLow = -1;
    int filterParamHigh = -1;
    int filterValueLow = -1;
    int filterValueHigh = -1;
    /// The repeating window of the position test; 0 is one measure.
    double filterPositionGrid = -1.0;
    double filterPositionMin = -1.0;
    double filterPositionMax = -1.0;
    double filterLengthMin = -1.0;
    double filterLengthMax = -1.0;
    bool filterEnabled = false;
    bool filterInverted = false;
    bool filterUsesParam = false;
    bool filterUsesValue = false;
    bool filterUsesPosition = false;
    bool filterUsesLength = false;
    /// The take's "IGNTEMPO" line: it keeps a tempo of its own.
    bool ignoresProjectTempo = false;

    /// Every line was there and made sense. Callers test it before using the rest.
    bool valid = false;
    /// Top to bottom.
    std::vector<int> ccLaneIds;
    std::vector<int> ccLaneHeights;

    MidiEditorView() = default;
    /// Reads the take of a MIDI editor window. Any other window gives an invalid view.
    explicit MidiEditorView(HWND__* editorWindow);

    /// The view of a take edited inline in the arrange view, which keeps it in other tokens.
    static MidiEditorView OfInlineTake(MediaItem_Take* take);

    [[nodiscard]] bool IsBeatBased() const { return (timebase & ~4) == 0; }
    /// Whether pixels can be told apart: a zoom or row height of 0 places nothing.
    [[nodiscard]] bool CanLocate() const { return horizontalZoom > 0.0 && rowHeight > 0; }
    [[nodiscard]] int CcLaneCount() const { return static_cast<int>(ccLaneIds.size()); }
};

/// Reads the lines of a take's chunk into the view and sets `valid`: false when a line is missing
/// or holds nonsense. A source kept in a MIDI file gives its ticks per quarter note from the file.
bool ParseMidiEditorView(MidiEditorView& view, std::string_view takeChunk);

/// The view of the editor's (or the view's) take, fetched with one chunk read.
bool ReadMidiEditorView(MidiEditorView& view);

/// The ticks per quarter note in a Standard MIDI File's header, or nothing.
std::optional<int> ReadMidiFileTicksPerQuarter(std::string_view path);

/// -2 for a null editor.
int GetLastClickedCcLane(HWND__* editor);

/// With `keyboardSide`, the 14 pixels that the keyboard's lane area adds when there is an editor.
int GetCcLanesFullHeight(const MidiEditorView& view, bool keyboardSide);

/// Whether the editor's event filter shows the event. `type` is a status type such as 0x90.
bool MidiEventPassesFilter(const MidiEditorView& view, MediaItem_Take* take, int type,
                           double position, double end, int channel, int data1, int data2);

bool IsNoteVisible(const MidiEditorView& view, MediaItem_Take* take, int noteIndex);

/// The note numbers, ascending, that the editor shows as rows of their own: those of the take's
/// notes and those with names on `channel`, as asked.
std::vector<int> BuildVisibleNoteRows(HWND__* editor, MediaItem_Take* take, bool includeUsed,
                                      bool includeNamed, int channel);

} // namespace orvik
