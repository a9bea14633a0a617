/*
 * Finds what lies under a point in a MIDI editor: ruler, note row, piano key or controller lane
 * with its value, and in the note view the project time. The window path looks up the editor and
 * its direct child, reads a fresh `MidiEditorView`, converts the point to client coordinates and
 * then divides the child by height. The cursor functions keep their result in the shared
 * `g_MidiHitInfo`, which is reset on each call. The inline path shares the lane walk but works out
 * its notes from the item's rectangle and the lane it is given, without looking for an editor
 * window.
 */
#include "midi_editor/hit_test.h"

#include "base/optional_output.h"
#include "base/scope.h"
#include "core/host/host_windows.h"
#include "platform/reaper/functions.h"
#include "platform/win32/input.h"
#include "platform/win32/window_geometry.h"
#include "project/geometry/arrange_rects.h"

#include <cstdlib>

namespace orvik {
namespace {

// Fixed pixels of the host's editor, not read from it.
constexpr int kRulerHeight = 64;
constexpr int kBlackKeyWidth = 73;
constexpr int kLaneValueInset = 9;
constexpr int kKeyboardLaneTopInset = 1;
constexpr int kKeyboardLastLaneExtra = 17;
constexpr int kNoteCount = 128;
constexpr int kModeMask = 0x21;

bool IsMidiEditorWindow(HWND window)
{
    constexpr int kNoEditor = -1;
    return reaper::MIDIEditor_GetMode(window) != kNoEditor;
}

// Scales the height above the lane's bottom to the value range. With values drawn from y 100 to
// 164, y 132 gives 128 / 64 * 32 = 64, and y 100 gives 128, which is brought down to 127. Pitch
// bend and ids from 134 up reach 16383 instead.
int LaneValue(int laneId, int valueTop, int bottom, int y)
{
    const bool wide = laneId == cc_lane::kPitchBend || laneId >= cc_lane::kFirst14Bit;
    const int max = wide ? 16383 : 128;
    const int span = bottom - valueTop;
    // A lane no taller than its inset has no room for values, and dividing by its span must be
    // avoided.
    if (span <= 0)
        return -1;
    const int value = static_cast<int>(static_cast<double>(max) / span * (bottom - y));
    return !wide && value == 128 ? 127 : value;
}

void HitTestLanes(MidiEditorHitInfo& info, bool keyboardSide, int y, int lanesTop,
                  const MidiEditorView& view, int valueInset = kLaneValueInset)
{
    info.segment = "cc_lane";
    info.details = keyboardSide ? "cc_selector" : "cc_lane";
    int top = lanesTop + (keyboardSide ? kKeyboardLaneTopInset : 0);
    const int count = view.CcLaneCount();
    for (int i = 0; i < count; ++i) {
        const bool last = i == count - 1;
        // On the keyboard side the area begins 14 pixels higher than the summed heights need. With
        // 1 pixel added at the top and 17 at the end, the last lane reaches 4 pixels past the
        // client's bottom, so no pixel there is left without a lane.
        const int bottom =
            top + view.ccLaneHeights[i] + (last && keyboardSide ? kKeyboardLastLaneExtra : 0);
        // The bottom edge is excluded, so a pixel on the border between two lanes belongs to the
        // lower one.
        if (top <= y && y < bottom) {
            info.ccLaneId = view.ccLaneIds[i];
            info.ccLaneIndex = i;
            // The strip at the top of a lane identifies the lane but leaves the value unset.
            if (!keyboardSide && y >= top + valueInset)
                info.ccValue = LaneValue(info.ccLaneId, top + valueInset, bottom, y);
            return;
        }
        top = bottom;
    }
}

/// The keys of a piano keyboard: seven white keys share the height of twelve rows.
int PianoKeyAt(int d, int x, int rowHeight)
{
    // A black key covers just its own row, and only left of `kBlackKeyWidth`; the remaining area
    // belongs to the white keys.
    const int p = d / rowHeight;
    if (x < kBlackKeyWidth && IsBlackKey(p))
        return p;
    const int octave = p / 12;
    const int base = octave * 12 * rowHeight;
    // The lower five rows of an octave hold three white keys and the upper seven hold four, so
    // each group divides its own height.
    const bool lowerKeys = base <= d && d < base + 5 * rowHeight;
    const int span = (lowerKeys ? 5 : 7) * rowHeight;
    const int keys = lowerKeys ? 3 : 4;
    const int k = span / keys;
    static constexpr int kLowerSpread[] = {0, 1, 3};
    static constexpr int kUpperSpread[] = {0, 1, 5, 7};
    // Each set bit hands a key one of the pixels left over by the division. At a row height of 10,
    // the lower 50 pixels make three keys of 16 with 2 over, and spread 3 gives those to the first
    // two.
    const int spread = lowerKeys ? kLowerSpread[span % 3] : kUpperSpread[span % 4];
    int start = lowerKeys ? base : base + 5 * rowHeight;
    // At row height 10, distance 640 with x 80 lies in octave 5, whose base is 600. The keys end
    // at 618, 635 and 651, so the third is hit: 60 + 4 = note 64.
    for (int i = 0; i < keys; ++i) {
        const int end = start + k + (i == 0 ? 1 : 0) + (spread >> i & 1);
        if (start <= d && d < end)
            return 12 * octave + (lowerKeys ? 0 : 5) + 2 * i;
        start = end;
    }
    return -1;
}

void HitTestNoteRows(MidiEditorHitInfo& info, MidiEditorPart part, POINT client,
                     const MidiEditorView& view, const NoteRowList& rowList)
{
    info.segment = part == MidiEditorPart::PianoView ? "piano" : "notes";
    // Measured upward from the bottom of note 0, so a larger distance is a higher note. The
    // product is 64 bits wide because the chunk's row height has no upper limit.
    const long long d =
        static_cast<long long>(kNoteCount - view.verticalPosition) * view.rowHeight - client.y +
        kRulerHeight;
    // Both bounds can hold only for a positive row height, so the divisions below never meet a 0.
    if (d <= 0 || d > static_cast<long long>(kNoteCount) * view.rowHeight)
        return;
    const int distance = static_cast<int>(d);
    const std::vector<int> rows = view.noteRowMode != 0 ? rowList() : std::vector<int>{};
    const bool byRows = part == MidiEditorPart::NoteView || view.keyboardMode != 0;
    const bool someRows = view.noteRowMode != 0 && !rows.empty();
    int note = -1;
    if (byRows && (view.noteRowMode == 0 || someRows)) {
        // Taking 1 off keeps a row's top pixel in that row. Unscrolled and with rows of 10 pixels,
        // y 64 is distance 1280 and row 127, and y 74 is distance 1270 and row 126.
        const int r = (distance - 1) / view.rowHeight;
        // The shown rows fill the top of the 128 places. With notes 36, 38 and 42, 125 places are
        // hidden: place 127 is note 42, place 125 is note 36, and lower ones have no note.
        const int hidden = kNoteCount - static_cast<int>(rows.size());
        if (view.noteRowMode == 0)
            note = r;
        else if (r >= hidden)
            note = rows[r - hidden];
    } else {
        note = PianoKeyAt(distance, client.x, view.rowHeight);
    }
    if (note >= 0 && note < kNoteCount)
        info.noteRow = note;
}

} // namespace

bool IsBlackKey(int note)
{
    // Bits 1, 3, 6, 8 and 10 mark the black keys within an octave: 61 % 12 is 1, so note 61 is
    // black.
    constexpr int kBlackKeys = 0x54A;
    return note >= 0 && (kBlackKeys >> (note % 12) & 1);
}

void HitTestMidiEditorChild(MidiEditorHitInfo& info, MidiEditorPart part, POINT client,
                            SIZE clientSize, const MidiEditorView& view, const NoteRowList& rows)
{
    if (part == MidiEditorPart::Other || part == MidiEditorPart::None) {
        info.segment = "unknown";
        return;
    }
    if (client.y < kRulerHeight) {
        info.segment = part == MidiEditorPart::NoteView ? "ruler" : "unknown";
        return;
    }
    const int height = std::abs(static_cast<int>(clientSize.cy));
    // The lane area starts higher on the keyboard side, so the part has to be known before notes
    // and lanes can be told apart.
    const int lanesTop = height - GetCcLanesFullHeight(view, part == MidiEditorPart::PianoView);
    if (client.y > lanesTop) {
        HitTestLanes(info, part == MidiEditorPart::PianoView, client.y, lanesTop, view);
        return;
    }
    HitTestNoteRows(info, part, client, view, rows);
}

// Climbs until a parent is an editor, so `child` is the editor's direct child even if `window`
// lies deeper. It stays null when `window` is the editor itself.
MidiEditorPart ClassifyMidiEditorWindow(HWND window, HWND& editor, HWND& child)
{
    editor = nullptr;
    child = nullptr;
    if (!window)
        return MidiEditorPart::None;
    if (IsMidiEditorWindow(window)) {
        editor = window;
        return MidiEditorPart::Other;
    }
    // Parents can be made to form a ring; no editor nests this deep.
    constexpr int kDeepestNesting = 64;
    HWND below = window;
    for (int depth = 0; depth < kDeepestNesting; ++depth) {
        const HWND parent = GetParent(below);
        if (!parent)
            return MidiEditorPart::None;
        if (IsMidiEditorWindow(parent)) {
            editor = parent;
            child = below;
            if (child == FindMidiNotesView(editor))
                return MidiEditorPart::NoteView;
            return child == FindMidiPianoView(editor) ? MidiEditorPart::PianoView
                                                      : MidiEditorPart::Other;
        }
        below = parent;
    }
    return MidiEditorPart::None;
}

bool HitTestMidiEditor(MidiEditorHitInfo& info, POINT screenPoint, HWND window,
                       MidiEditorView* viewRead)
{
    HWND editor = nullptr;
    HWND child = nullptr;
    const MidiEditorPart part = ClassifyMidiEditorWindow(window, editor, child);
    if (part == MidiEditorPart::None)
        return false;
    info.editor = editor;
    MidiEditorView view{editor};
    // Runs on each return from here on, after a failed read too, so a caller that wants the view
    // need not fetch the chunk again.
    const ScopeExit handOver{[&] {
        if (viewRead)
            *viewRead = std::move(view);
    }};
    if (!view.valid || !view.CanLocate())
        return false;
    info.window = "midi_editor";

    const HWND area = child ? child : editor;
    POINT client = screenPoint;
    ScreenToClient(area, &client);
    RECT bounds{};
    GetClientRect(area, &bounds);
    const SIZE size{bounds.right - bounds.left, bounds.bottom - bounds.top};
    if (part == MidiEditorPart::NoteView) {
        if (client.x > size.cx - 1 || client.y > size.cy - 1) {
            info.segment = "unknown";
            return true;
        }
        // `CanLocate` has ruled out a zoom of 0. In a beat-based view the offset is in ticks and
        // is added before the conversion: x 240 at 0.5 pixels per tick is 480 ticks. Otherwise it
        // is in seconds and is added afterwards: x 250 at 100 pixels per second is 2.5.
        const double offset = (client.x + bounds.left) / view.horizontalZoom;
        info.position =
            view.IsBeatBased()
                ? reaper::MIDI_GetProjTimeFromPPQPos(view.take, offset + view.startPosition)
                : reaper::MIDI_GetProjTimeFromPPQPos(view.take, view.startPosition) + offset;
    }
    const auto rows = [&] {
        return BuildVisibleNoteRows(editor, nullptr, true, view.noteRowMode == 2, view.drawChannel);
    };
    HitTestMidiEditorChild(info, part, client, size, view, rows);
    return true;
}

void UpdateMidiHitInfo(MidiEditorHitInfo& info, std::optional<POINT> screenPoint,
                       MidiEditorView* view)
{
    const std::optional<POINT> point = screenPoint ? screenPoint : WndGetCursorPos();
    // Reset before the tests, so an early return leaves no trace of the previous hit.
    info.Reset();
    if (!point || !(info.mode & kModeMask))
        return;
    if (const HWND window = WindowFromPoint(*point))
        HitTestMidiEditor(info, *point, window, view);
}

double GetMidiPositionAtCursor()
{
    UpdateMidiHitInfo(g_MidiHitInfo);
    return g_MidiHitInfo.position;
}

HWND GetMidiContextAtCursor(bool* inlineEditor, int* noteRow, int* ccLaneHostCode, int* ccValue,
                            int* ccLaneIndex)
{
    UpdateMidiHitInfo(g_MidiHitInfo);
    const MidiEditorHitInfo& info = g_MidiHitInfo;
    StoreIfPresent(inlineEditor, false);
    StoreIfPresent(noteRow, info.noteRow);
    // The lane outputs are written only when all three pointers are given; with one of them null,
    // the others stay untouched.
    if (ccLaneHostCode && ccValue && ccLaneIndex) {
        const bool onLane = info.ccLaneIndex != -1;
        *ccLaneHostCode = onLane ? CcLaneToHostCode(info.ccLaneId) : -1;
        *ccValue = onLane ? info.ccValue : -1;
        *ccLaneIndex = onLane ? info.ccLaneIndex : -1;
    }
    return info.editor;
}

bool GetMidiHitCcLane(const MidiEditorHitInfo& info, int* laneId, int* value, int* index)
{
    const bool onLane = info.ccLaneIndex != -1;
    StoreIfPresent(laneId, onLane ? info.ccLaneId : cc_lane::kNone);
    StoreIfPresent(value, onLane ? info.ccValue : -1);
    StoreIfPresent(index, onLane ? info.ccLaneIndex : -1);
    return onLane;
}

// The caller sets `info.take` beforehand, and `info.item` too if the keys are to be told from the
// notes.
bool HitTestInlineMidiTake(MidiEditorHitInfo& info, int x, int y, int laneTop, int laneHeight)
{
    constexpr int kSmallestLane = 32;
    constexpr int kLaneWithLabel = 48;
    constexpr int kLabelBand = 17;
    constexpr int kValueInset = 6;
    constexpr int kLeastNoteHeight = 24;
    constexpr int kKeysWidth = 12;
    constexpr int kLeastWidthForKeys = 24;
    if (laneHeight < kSmallestLane)
        return false;
    const int notesTop = laneTop + (laneHeight > kLaneWithLabel ? kLabelBand : 0);
    const int bottom = laneTop + laneHeight;
    if (y < notesTop || y > bottom)
        return false;
    const MidiEditorView view = MidiEditorView::OfInlineTake(info.take);
    if (!view.valid)
        return false;
    info.window = "midi_editor";
    info.isInline = true;

    const int lanes = GetCcLanesFullHeight(view, false);
    // Lanes count only if at least 24 pixels remain for notes. With 83 pixels below the label
    // band, 40 pixels of lanes leave 43 and are tested; 60 would leave 23, and the point goes to
    // the notes.
    if (bottom - notesTop - lanes >= kLeastNoteHeight && y > bottom - lanes) {
        HitTestLanes(info, false, y, bottom - lanes, view, kValueInset);
        return true;
    }
    const gfx::Rect itemRect = info.item ? GetItemArrangeRect(info.item).item : gfx::Rect{};
    const int viewWidth = Width(WndGetClientRect(GetArrangeWindow()));
    const int visibleStart = std::max(itemRect.x, 0);
    const int visibleWidth = std::min(itemRect.x + itemRect.width, viewWidth) - visibleStart;
    // The keys stay at the visible left edge when the item is scrolled partly out of view. Without
    // an item the width is 0, and the segment is "notes".
    const bool onKeys =
        visibleWidth > kLeastWidthForKeys && x >= visibleStart && x < visibleStart + kKeysWidth;
    info.segment = onKeys ? "piano" : "notes";
    // `CanLocate` is not tested on this path, so the row height is checked here before it divides.
    // In the other row modes `noteRow` stays as it was.
    if (view.noteRowMode == 0 && view.rowHeight > 0) {
        const long long d =
            static_cast<long long>(kNoteCount - view.verticalPosition) * view.rowHeight -
            (y - notesTop);
        if (d > 0 && d <= static_cast<long long>(kNoteCount) * view.rowHeight)
            info.noteRow = static_cast<int>((d - 1) / view.rowHeight);
    }
    return true;
}

} // namespace orvik
