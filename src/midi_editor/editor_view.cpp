/*
 * Parses a take's chunk into a `MidiEditorView` and answers questions from that snapshot. The
 * window path goes from the editor to its take and that take's chunk; the inline path first sets
 * position and zoom from the item and the arrange view. Both end in `ParseView`, which collects
 * the wanted lines in one pass, reads them by token number and normalises the filter last, because
 * that needs the ticks per quarter note. The later functions take lane heights and filter bounds
 * from the snapshot, but ask the host for notes and note names when they are called.
 */
#include "midi_editor/editor_view.h"

#include "base/paths.h"
#include "core/chunks/chunk_walker.h"
#include "core/chunks/take_patcher.h"
#include "platform/reaper/functions.h"
#include "project/grid/take_grid.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <fstream>
#include <limits>

namespace orvik {
namespace {

constexpr int kNoMidiEditor = -1;
constexpr int kAnyValue = std::numeric_limits<int>::max();
constexpr double kAnyTicks = 2147483647.0;

struct LaneCode {
    int laneId;
    int hostCode;
};

// Searched in both directions, so an id or a code may appear only once. The numberings do not run
// in step at the end: lane 166 is code 520 and lane 167 is code 519.
constexpr LaneCode kLaneCodes[] = {
    {cc_lane::kVelocity, 512},
    {cc_lane::kPitchBend, 513},
    {cc_lane::kProgram, 514},
    {cc_lane::kChannelPressure, 515},
    {131, 516},
    {132, 517},
    {133, 518},
    {166, 520},
    {cc_lane::kUnhandled, 519},
};

/// An integer as the host writes them in chunks: a sign, then decimal, "0x" hex or "0" octal. What
/// does not begin with one reads as 0.
int ParseChunkInt(std::string_view text)
{
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // The prefix picks the base: "0x1F" gives 31, "-010" gives -8, and a lone "0" stays decimal.
    int base = 10;
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        base = 16;
        text.remove_prefix(2);
    } else if (text.size() > 1 && text[0] == '0') {
        base = 8;
    }
    // `from_chars` leaves the 0 in place when no digit follows or the number exceeds 64 bits. What
    // fits in 64 bits but not in an int is clamped to the int's limits.
    long long value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value, base);
    value = negative ? -value : value;
    return static_cast<int>(std::clamp<long long>(value, std::numeric_limits<int>::min(),
                                                  std::numeric_limits<int>::max()));
}

constexpr std::string_view kSourceKeywords[] = {"VELLANE",   "HASDATA", "FILE",    "CFGEDITVIEW",
                                                "EVTFILTER", "CFGEDIT", "IGNTEMPO"};

/// One of the lines that `SourceLines` keeps. A name it does not keep fails to compile.
struct SourceKeyword {
    // The array length includes the literal's closing null, so the comparison takes one character
    // less. The constructor runs in the compiler, where reaching the `throw` is an error.
    template <std::size_t Length>
    consteval SourceKeyword(const char (&name)[Length]) : index{std::size(kSourceKeywords)}
    {
        for (std::size_t i = 0; i < std::size(kSourceKeywords); ++i) {
            if (kSourceKeywords[i] == std::string_view{name, Length - 1})
                index = i;
        }
        if (index == std::size(kSourceKeywords))
            throw "not a line that SourceLines keeps";
    }

    std::size_t index;
};

/// The take's own lines: those right inside its "SOURCE" block, keyed by their first token. The
/// first of each counts, and every "VELLANE" in order.
class SourceLines {
public:
    explicit SourceLines(std::string_view takeChunk)
    {
        // Line by line through the events too: the host writes these lines after them, but
        // nothing in the format keeps another writer from putting one among them.
        ChunkWalker walker{takeChunk, {.processInProjectMIDI = true}};
        while (walker.Next()) {
            // A line of the same name in another block, or in a block nested inside the source,
            // has another parent or depth and is skipped.
            if (walker.Kind() != LineKind::Plain || walker.Depth() != 1 ||
                walker.Parent() != "SOURCE")
                continue;
            for (std::size_t i = 0; i < std::size(kSourceKeywords); ++i) {
                if (!walker.Is(kSourceKeywords[i]))
                    continue;
                // Lanes repeat, one line for each, so they go to the list, and the "VELLANE" slot
                // in `singles` stays empty.
                if (i == SourceKeyword{"VELLANE"}.index)
                    lanes.emplace_back(walker.Text());
                else if (!singles[i])
                    singles[i].emplace(walker.Text());
            }
        }
    }

    const std::optional<LineTokens>& Slot(SourceKeyword keyword) const
    {
        return singles[keyword.index];
    }

    std::vector<LineTokens> lanes;

private:
    std::array<std::optional<LineTokens>, std::size(kSourceKeywords)> singles;
};

int Int(const LineTokens& line, int token)
{
    return ParseChunkInt(line[token]);
}

// Turns the raw tokens into bounds that the tests can use directly. `ppq` must be known by now,
// and one read may run this only once: a second run would multiply the lengths and positions
// again.
void NormaliseFilter(MidiEditorView& view)
{
    // An empty channel mask means no restriction; -1 has all bits set, so the mask test then lets
    // the channels through.
    if (view.filterChannels == 0)
        view.filterChannels = -1;
    if (view.filterParamLow < 0)
        view.filterParamLow = 0;
    if (view.filterParamHigh < 0)
        view.filterParamHigh = kAnyValue;
    if (view.filterValueLow < 0)
        view.filterValueLow = 0;
    if (view.filterValueHigh < 0)
        view.filterValueHigh = kAnyValue;
    // The filter keeps lengths and positions in whole notes, and a negative bound for none.
    const double ticksPerWhole = 4.0 * view.ppq;
    // At 960 ticks per quarter note a whole note is 3840 ticks, so a minimum of 0.25 becomes 960.
    view.filterLengthMin = view.filterLengthMin < 0.0 ? 0.0 : view.filterLengthMin * ticksPerWhole;
    view.filterLengthMax =
        view.filterLengthMax < 0.0 ? kAnyTicks : view.filterLengthMax * ticksPerWhole;
    view.filterPositionMin = std::max(view.filterPositionMin, 0.0) * ticksPerWhole;
    // An open maximum is multiplied as well, which only moves it further out; `PositionPasses`
    // holds it to the end of the window.
    view.filterPositionMax =
        (view.filterPositionMax < 0.0 ? kAnyTicks : view.filterPositionMax) * ticksPerWhole;
    view.filterPositionGrid = std::max(view.filterPositionGrid, 0.0) * ticksPerWhole;
}

// Tokens 3 and 6 are passed over. A length or position that is NaN or infinite rejects the line,
// since it would carry through the tick arithmetic and spoil the comparisons.
bool ReadFilter(MidiEditorView& view, const LineTokens& line)
{
    view.filterChannels = Int(line, 1);
    view.filterType = Int(line, 2);
    view.filterValueLow = Int(line, 4);
    view.filterValueHigh = Int(line, 5);
    // Bit 0 enables the filter and bit 2 inverts it: 5 does both, while 4 alone leaves it off.
    const int flags = Int(line, 7);
    view.filterEnabled = (flags & 1) != 0;
    view.filterInverted = (flags & 4) != 0;
    view.filterUsesValue = Int(line, 8) != 0;
    view.filterUsesLength = Int(line, 9) != 0;
    view.filterLengthMin = line.Double(10);
    view.filterLengthMax = line.Double(11);
    view.filterPositionMin = line.Double(12);
    view.filterPositionMax = line.Double(13);
    view.filterUsesPosition = Int(line, 14) != 0;
    view.filterPositionGrid = line.Double(15);
    view.filterUsesParam = Int(line, 16) != 0;
    view.filterParamLow = Int(line, 17);
    view.filterParamHigh = Int(line, 18);
    return std::isfinite(view.filterLengthMin) && std::isfinite(view.filterLengthMax) &&
           std::isfinite(view.filterPositionMin) && std::isfinite(view.filterPositionMax) &&
           std::isfinite(view.filterPositionGrid);
}

// Both ends count, and the bounds may come in either order: 10 lies within 20 and 5.
bool InRange(double value, double a, double b)
{
    return std::min(a, b) <= value && value <= std::max(a, b);
}

/// The part of the event's own measure that the filter's position window covers.
bool PositionPasses(const MidiEditorView& view, MediaItem_Take* take, double position)
{
    double windowStart = reaper::MIDI_GetPPQPos_StartOfMeasure(take, position);
    const double measureEnd = reaper::MIDI_GetPPQPos_EndOfMeasure(take, position);
    double windowEnd = measureEnd;
    // A grid splits the measure into windows counted from its start. In a measure from 0 to 3840
    // with a grid of 960, position 1200 falls in the window from 960 to 1920. A minimum of 0 and a
    // maximum of 480 then accept 960 up to, but not including, 1440.
    if (view.filterPositionGrid != 0.0) {
        const double grid = view.filterPositionGrid;
        const double start = windowStart + std::trunc((position - windowStart) / grid) * grid;
        if (start < measureEnd)
            windowStart = start;
        // When the grid does not divide the measure evenly, the last window is cut short at the
        // measure's end.
        windowEnd = std::min(windowStart + grid, measureEnd);
    }
    return std::min(windowEnd, windowStart + view.filterPositionMin) <= position &&
           position < std::min(windowEnd, windowStart + view.filterPositionMax);
}

} // namespace

// Lanes 0 to 127 have the same number on both sides, and the 14-bit block moves as a whole: lane
// 134 is code 256 and lane 165 is code 287. The table holds the rest. The -1 for no match equals
// the velocity lane's id, so the result must not be used as a lane id.
int CcLaneToHostCode(int laneId)
{
    if (laneId >= 0 && laneId < cc_lane::kPitchBend)
        return laneId;
    if (laneId >= cc_lane::kFirst14Bit && laneId <= cc_lane::kLast14Bit)
        return laneId - cc_lane::kFirst14Bit + 256;
    for (const LaneCode& code : kLaneCodes) {
        if (code.laneId == laneId)
            return code.hostCode;
    }
    return -1;
}

int CcLaneFromHostCode(int code)
{
    if (code >= 0 && code < cc_lane::kPitchBend)
        return code;
    if (code >= 256 && code <= 256 + cc_lane::kLast14Bit - cc_lane::kFirst14Bit)
        return code - 256 + cc_lane::kFirst14Bit;
    for (const LaneCode& lane : kLaneCodes) {
        if (lane.hostCode == code)
            return lane.laneId;
    }
    return cc_lane::kNone;
}

MidiEditorView::MidiEditorView(HWND__* editorWindow) : editor{editorWindow}
{
    if (!editor || reaper::MIDIEditor_GetMode(editor) == kNoMidiEditor)
        return;
    ReadMidiEditorView(*this);
    // Asked of the host and not of the chunk, so it is filled in even when the read above fails.
    lastClickedCcLane = GetLastClickedCcLane(editor);
}

std::optional<int> ReadMidiFileTicksPerQuarter(std::string_view path)
{
    const auto file = PathFromUtf8(path);
    if (!file)
        return std::nullopt;
    std::ifstream stream{*file, std::ios::binary};
    std::array<unsigned char, 14> header{};
    stream.read(reinterpret_cast<char*>(header.data()), header.size());
    // A file that did not open, or that ends within the header, shows up here as a short count.
    if (stream.gcount() < 14 || header[0] != 'M' || header[1] != 'T' || header[2] != 'h' ||
        header[3] != 'd' || header[4] != 0)
        return std::nullopt;
    // The last two bytes hold the ticks, high byte first: 0x03 and 0xC0 make 960.
    return (header[12] << 8) | header[13];
}

namespace {

// Serves both kinds of editor. The lane lists must be empty on entry, because lanes are appended,
// and an inline view must already have its start position and zoom, which the final check tests.
// After a false result the fields read so far keep their values, so only `valid` tells whether
// they can be used.
bool ParseView(MidiEditorView& view, std::string_view takeChunk, bool inlineEditor)
{
    SourceLines lines{takeChunk};
    view.valid = false;
    // The inline editor keeps its lane heights in the third token, with 0 for its smallest lane.
    constexpr int kInlineSmallestLane = 6;
    for (const LineTokens& lane : lines.lanes) {
        view.ccLaneIds.push_back(Int(lane, 1));
        const int height = Int(lane, inlineEditor ? 3 : 2);
        view.ccLaneHeights.push_back(inlineEditor && height == 0 ? kInlineSmallestLane : height);
    }
    // Events held in the chunk win over a file name. An unreadable file gives 0 ticks, which fails
    // the final check.
    if (const auto& data = lines.Slot("HASDATA"))
        view.ppq = Int(*data, 2);
    else if (const auto& file = lines.Slot("FILE"))
        view.ppq = ReadMidiFileTicksPerQuarter((*file)[1]).value_or(0);
    else
        return false;

    if (const auto& tempo = lines.Slot("IGNTEMPO"))
        view.ignoresProjectTempo = Int(*tempo, 1) != 0;

    const auto& editView = lines.Slot("CFGEDITVIEW");
    if (!editView)
        return false;
    if (inlineEditor) {
        view.verticalPosition = Int(*editView, 7);
        view.rowHeight = Int(*editView, 6);
    } else {
        view.startPosition = editView->Double(1);
        view.horizontalZoom = editView->Double(2);
        view.verticalPosition = Int(*editView, 3);
        view.rowHeight = Int(*editView, 4);
    }

    const auto& filter = lines.Slot("EVTFILTER");
    if (!filter || !ReadFilter(view, *filter))
        return false;

    const auto& editor = lines.Slot("CFGEDIT");
    if (!editor)
        return false;
    view.keyboardMode = inlineEditor ? 0 : Int(*editor, 6);
    // The token counts channels from 1, so 10 becomes 9.
    view.drawChannel = Int(*editor, 9) - 1;
    view.noteRowMode = Int(*editor, 18);
    // A timebase of 1 makes `IsBeatBased` false, to match the inline view's start in seconds and
    // its zoom in pixels per second.
    view.timebase = inlineEditor ? 1 : Int(*editor, 19);
    NormaliseFilter(view);

    // Hit tests stack these heights on one another, so a single negative height, or one of 65536
    // and more, invalidates the whole view.
    const bool lanesMakeSense = std::ranges::all_of(
        view.ccLaneHeights, [](int height) { return height >= 0 && height < 1 << 16; });
    view.valid = view.ppq > 0 && std::isfinite(view.horizontalZoom) &&
                 std::isfinite(view.startPosition) && lanesMakeSense;
    return view.valid;
}

// A null take or a negative index returns before the patcher is made. The patcher works without
// automatic commit because the item is only read here.
std::optional<std::string> FetchTakeChunk(MediaItem_Take* take)
{
    MediaItem* item = take ? reaper::GetMediaItemTake_Item(take) : nullptr;
    const int index = item ? GetTakeIndex(take, item) : -1;
    if (index < 0)
        return std::nullopt;
    TakeParserPatcher takes{item, {.autoCommit = false, .detail = StateDetail::Light}};
    return takes.GetTakeChunk(index);
}

} // namespace

bool ParseMidiEditorView(MidiEditorView& view, std::string_view takeChunk)
{
    return ParseView(view, takeChunk, false);
}

bool ReadMidiEditorView(MidiEditorView& view)
{
    // Cleared first, so that a failed fetch cannot leave the flag of an earlier read standing.
    view.valid = false;
    if (view.editor)
        view.take = reaper::MIDIEditor_GetTake(view.editor);
    const std::optional<std::string> chunk = FetchTakeChunk(view.take);
    return chunk && ParseMidiEditorView(view, *chunk);
}

MidiEditorView MidiEditorView::OfInlineTake(MediaItem_Take* take)
{
    MidiEditorView view;
    view.take = take;
    MediaItem* item = take ? reaper::GetMediaItemTake_Item(take) : nullptr;
    const std::optional<std::string> chunk = FetchTakeChunk(take);
    if (!item || !chunk)
        return view;
    view.startPosition = reaper::GetMediaItemInfo_Value(item, "D_POSITION");
    view.horizontalZoom = reaper::GetHZoomLevel();
    ParseView(view, *chunk, true);
    return view;
}

int GetLastClickedCcLane(HWND__* editor)
{
    return editor ? CcLaneFromHostCode(
                        reaper::MIDIEditor_GetSetting_int(editor, "last_clicked_cc_lane"))
                  : cc_lane::kNone;
}

int GetCcLanesFullHeight(const MidiEditorView& view, bool keyboardSide)
{
    constexpr int kKeyboardLaneMargin = 14;
    int height = 0;
    for (const int laneHeight : view.ccLaneHeights)
        height += laneHeight;
    // Lanes of 60 and 40 pixels give 100, or 114 on the keyboard side.
    return keyboardSide && view.editor ? height + kKeyboardLaneMargin : height;
}

// Does not look at `filterEnabled`, so the caller has to test it first, as `IsNoteVisible` does.
// The tests that are switched off count as passed.
bool MidiEventPassesFilter(const MidiEditorView& view, MediaItem_Take* take, int type,
                           double position, double end, int channel, int data1, int data2)
{
    constexpr int kSystemType = 0xF0;
    constexpr int kPitchBendType = 0xE0;
    // Type 0xF0 skips the channel mask. For other types a channel outside 0 to 31 fails before the
    // shift, which is only defined within the int's width.
    const bool channelOk = type == kSystemType ||
                           (channel >= 0 && channel < 32 && (view.filterChannels >> channel & 1));
    bool matches = false;
    if (view.filterType == -1 || view.filterType == type) {
        // Pitch bend joins two 7-bit halves: 0 and 64 make 8192. For other types the value is the
        // second data byte, such as a note's velocity.
        const int value = type == kPitchBendType ? (data2 << 7) | data1 : data2;
        const bool paramOk =
            !view.filterUsesParam || InRange(data1, view.filterParamLow, view.filterParamHigh);
        const bool valueOk =
            !view.filterUsesValue || InRange(value, view.filterValueLow, view.filterValueHigh);
        const bool lengthOk = !view.filterUsesLength ||
                              InRange(end - position, view.filterLengthMin, view.filterLengthMax);
        const bool positionOk = !view.filterUsesPosition || PositionPasses(view, take, position);
        matches = paramOk && valueOk && lengthOk && positionOk;
    }
    const bool passes = channelOk && matches;
    // Inverting comes after the channel test, so an inverted filter shows events on the channels
    // that the mask leaves out.
    return view.filterInverted ? !passes : passes;
}

bool IsNoteVisible(const MidiEditorView& view, MediaItem_Take* take, int noteIndex)
{
    if (!take)
        return false;
    // With the filter off the note is not looked up, so an index without a note gives true as
    // well.
    if (!view.filterEnabled)
        return true;
    double start = 0.0;
    double end = 0.0;
    int channel = 0;
    int pitch = 0;
    int velocity = 0;
    if (!reaper::MIDI_GetNote(take, noteIndex, nullptr, nullptr, &start, &end, &channel, &pitch,
                              &velocity))
        return false;
    return MidiEventPassesFilter(view, take, 0x90, start, end, channel, pitch, velocity);
}

std::vector<int> BuildVisibleNoteRows(HWND__* editor, MediaItem_Take* take, bool includeUsed,
                                      bool includeNamed, int channel)
{
    constexpr int kNotes = 128;
    if (editor)
        take = reaper::MIDIEditor_GetTake(editor);
    std::array<bool, kNotes> shown{};
    // Names go first because this loop assigns while the next one only sets. In the other order, a
    // used pitch without a name would lose its row.
    if (take && includeNamed) {
        MediaTrack* track = reaper::GetMediaItemTake_Track(take);
        for (int note = 0; note < kNotes; ++note)
            shown[note] = reaper::GetTrackMIDINoteNameEx(nullptr, track, note, channel) != nullptr;
    }
    if (take && includeUsed) {
        int notes = 0;
        reaper::MIDI_CountEvts(take, &notes, nullptr, nullptr);
        for (int i = 0; i < notes; ++i) {
            int pitch = -1;
            if (reaper::MIDI_GetNote(take, i, nullptr, nullptr, nullptr, nullptr, nullptr, &pitch,
                                     nullptr) &&
                pitch >= 0 && pitch < kNotes)
                shown[pitch] = true;
        }
    }
    // One flag per pitch gives each row once and in ascending order; `HitTestNoteRows` indexes the
    // list from the lowest note and depends on that.
    std::vector<int> rows;
    for (int note = 0; note < kNotes; ++note) {
        if (shown[note])
            rows.push_back(note);
    }
    return rows;
}

} // namespace orvik
