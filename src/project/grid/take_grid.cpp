/*
 * Carries a grid between a MIDI take and the two places that use it, the adaptive grid's shared
 * factor and mode and the active MIDI editor. The take holds a type and a density code, which
 * counts table steps from the grid that the zoom alone would give, so the density survives a
 * change of zoom. Zoom and grid of an editor are read from the item's chunk. The last grid seen
 * and the last index applied are remembered, so that changes made here are neither reported as new
 * nor repeated.
 */
#include "project/grid/take_grid.h"

#include "base/change_detector.h"
#include "base/parse.h"
#include "core/chunks/patcher.h"
#include "core/chunks/take_patcher.h"
#include "core/console.h"
#include "platform/reaper/commands.h"
#include "platform/reaper/functions.h"
#include "platform/reaper/properties.h"
#include "project/grid/adaptive_grid.h"
#include "project/grid/grid_values.h"
#include "project/items/inline_editor.h"

#include <fmt/format.h>

#include <utility>

namespace orvik {
namespace {

// The host saves these values with the take, so under another key the grids already stored would
// no longer be found.
constexpr const char* kGridCodeKey = "P_EXT:QV_MidiGrid";
constexpr const char* kGridTypeKey = "P_EXT:QV_GridMode";

constexpr LineQuery kEditorViewLine{.depth = 1, .parent = "SOURCE", .keyword = "CFGEDITVIEW"};
constexpr LineQuery kEditorLine{.depth = 1, .parent = "SOURCE", .keyword = "CFGEDIT"};
constexpr int kZoomToken = 2;
constexpr int kGridToken = 12;

constexpr double kQuartersPerWholeNote = 4.0;

HWND__* ActiveEditor()
{
    return reaper::MIDIEditor_GetActive();
}

MediaItem_Take* ActiveEditorTake()
{
    HWND__* editor = ActiveEditor();
    return editor ? reaper::MIDIEditor_GetTake(editor) : nullptr;
}

// A missing token gives 0, which the callers take as unknown.
double ReadNumberToken(ChunkParserPatcher& take, const LineQuery& line, int token)
{
    const auto text = take.GetToken(line, token);
    return text ? ParseDoubleText(*text) : 0.0;
}

// Nothing stored is kept apart from a stored 0, which is the straight type. ApplyTakeGridToProject
// turns to the chunk only when nothing is stored.
std::optional<int> ReadStoredInt(MediaItem_Take* take, const char* key)
{
    const std::string_view text = GetText(take, key);
    if (text.empty())
        return std::nullopt;
    return ParseIntText(text);
}

void StoreInt(MediaItem_Take* take, const char* key, int value)
{
    SetText(take, key, fmt::format("{}", value));
}

/// Entry i + 1 of the table is the finest grid whose lines are far enough apart at that ratio.
std::optional<int> TableIndexOfRatio(double ratio)
{
    // A ratio of 0.03 lies between entry 6, 1/64, and entry 7, 1/32, so the index is 7.
    const auto pair = FindGridPair(g_GridTable, ratio);
    return pair ? std::optional{*pair + 1} : std::nullopt;
}

/// The grid index last given to an editor, which that editor's take still has.
struct AppliedMidiGrid {
    // The handles are only compared with the present ones, and not used to reach the editor or the
    // take.
    HWND__* editor = nullptr;
    MediaItem_Take* take = nullptr;
    int index = 0;
};
AppliedMidiGrid g_LastMidiGridIndex;

// Calls of ApplyTakeGridToMidiEditor since it last applied a grid or was reset.
int g_MidiGridCallCount = 0;

} // namespace

TakeEditorView ReadTakeEditorView(bool fromMidiEditor)
{
    MediaItem* item = nullptr;
    if (fromMidiEditor) {
        MediaItem_Take* take = ActiveEditorTake();
        item = take ? reaper::GetMediaItemTake_Item(take) : nullptr;
    } else {
        item = reaper::GetSelectedMediaItem(nullptr, 0);
    }
    if (!item)
        return {};

    const int index = GetTakeIndex(reaper::GetActiveTake(item), item);
    TakeParserPatcher takes{item};
    std::optional<std::string> chunk = index >= 0 ? takes.GetTakeChunk(index) : std::nullopt;
    if (!chunk)
        return {};
    ChunkParserPatcher take{*chunk};
    return {.pixelsPerSecond = ReadNumberToken(take, kEditorViewLine, kZoomToken),
            .gridQuarters = ReadNumberToken(take, kEditorLine, kGridToken)};
}

int GetTakeIndex(MediaItem_Take* take, MediaItem* item)
{
    if (!take)
        return -1;
    if (!item)
        item = reaper::GetMediaItemTake_Item(take);
    const int count = item ? reaper::CountTakes(item) : 0;
    // A take that is not among those of the given item falls through to -1.
    for (int i = 0; i < count; ++i) {
        if (reaper::GetMediaItemTake(item, i) == take)
            return i;
    }
    return -1;
}

bool SelectedItemChangedForGrid()
{
    // Asking uses the change up, so a caller can ignore the answer just to make the present item
    // the known one.
    static HandleChangeDetector<MediaItem> first;
    return first.Changed(reaper::GetSelectedMediaItem(nullptr, 0));
}

void StoreGridInSelectedTake()
{
    if (MediaItem_Take* take = SelectedInlineMidiTake()) {
        StoreInt(take, kGridCodeKey, DensityCodeOfFactor(g_GridDivision));
        StoreInt(take, kGridTypeKey, g_GridMode);
    }
}

void ApplyTakeGridToProject()
{
    MediaItem_Take* take = SelectedInlineMidiTake();
    if (!take)
        return;
    // The mode is reset first because the fallback below sets it only for a triplet or dotted
    // grid; for a straight one, the mode of the previous take would stay.
    g_GridMode = static_cast<int>(GridType::Straight);
    g_GridDivision = 1.0;
    const int code = ReadStoredInt(take, kGridCodeKey).value_or(0);

    if (const auto type = ReadStoredInt(take, kGridTypeKey)) {
        g_GridMode = *type;
    } else {
        // A chunk grid of 2/3 quarters is 1/6 of a whole note, a triplet. Times 1.5 it is the
        // straight 1/4, so the dotted test that follows leaves the mode alone.
        double grid = ReadTakeEditorView(false).gridQuarters / kQuartersPerWholeNote;
        if (IsTripletGrid(grid)) {
            g_GridMode = static_cast<int>(GridType::Triplet);
            grid *= 1.5;
        }
        if (IsDottedGrid(grid))
            g_GridMode = static_cast<int>(GridType::Dotted);
    }
    g_GridDivision = FactorOfDensityCode(code);
}

bool MidiEditorGridChanged()
{
    MediaItem_Take* take = ActiveEditorTake();
    const double grid = take ? reaper::MIDI_GetGrid(take, nullptr, nullptr) : 0.0;
    // 0 stands for no grid seen yet, so the first one is adopted without being reported. Closing
    // the editor reports one change and returns to 0, and the next editor is adopted silently
    // again.
    if (g_LastMidiEditorGrid == 0.0)
        g_LastMidiEditorGrid = grid;
    return std::exchange(g_LastMidiEditorGrid, grid) != grid;
}

void StoreMidiEditorGridInTake()
{
    // Called for its effect only: the grid stored here counts as seen and is not reported as a
    // change later.
    MidiEditorGridChanged();
    MediaItem_Take* take = ActiveEditorTake();
    if (!take)
        return;

    const TakeEditorView view = ReadTakeEditorView(true);
    double grid = view.gridQuarters / kQuartersPerWholeNote;
    // The spacing leaves out the density factor, so the ratio gives the grid for factor 1 and the
    // code can be measured from it.
    const double ratio = GridRatioAtCursor(g_GridBaseSpacing, view.pixelsPerSecond);
    GridType type = GridType::Straight;
    // The type is stored apart, so the grid is made straight before the steps are counted: 1/6 and
    // 3/8 both become 1/4.
    if (IsTripletGrid(grid)) {
        type = GridType::Triplet;
        grid *= 1.5;
    }
    if (IsDottedGrid(grid)) {
        type = GridType::Dotted;
        grid *= 2.0 / 3.0;
    }

    // The first pair cannot be told from no pair.
    const auto found = [](std::optional<int> pair) { return pair && *pair != 0; };
    const auto ratioPair = FindGridPair(g_GridTable, ratio);
    const auto gridPair = FindGridPair(g_GridTable, grid - 0.0001);
    const bool known =
        found(ratioPair) && found(gridPair) && view.pixelsPerSecond != 0.0 && grid != 0.0;
    // With ratio 0.03 in pair 6 and grid 1/8 in pair 8 the code is 2. ApplyTakeGridToMidiEditor
    // adds it to index 7 and reaches entry 9, which is 1/8 again. If either side is unknown, 0
    // stands for the grid that the zoom gives.
    StoreInt(take, kGridCodeKey, known ? *gridPair - *ratioPair : 0);
    StoreInt(take, kGridTypeKey, static_cast<int>(type));
}

void ApplyTakeGridModeToMidiEditor()
{
    MediaItem_Take* take = ActiveEditorTake();
    const auto mode = take ? ReadStoredInt(take, kGridTypeKey) : std::nullopt;
    // The mode serves as an offset from the straight grid's command, so a value outside the three
    // known types must not get here: it would run some other command.
    if (mode && ToGridType(*mode))
        RunInEditor(ActiveEditor(), Following(MidiEditorCommand::StraightGrid, *mode));
}

void ApplyTakeGridToMidiEditor(int nth, bool reset)
{
    // With `nth` 3, two calls only note the editor's grid and the third applies the take's. A
    // reset with `nth` 1 applies at once.
    g_MidiGridCallCount = (reset ? 0 : g_MidiGridCallCount) + 1;
    if (g_MidiGridCallCount == nth) {
        MediaItem_Take* take = ActiveEditorTake();
        const int code = take ? ReadStoredInt(take, kGridCodeKey).value_or(0) : 0;
        const double zoom = ReadTakeEditorView(true).pixelsPerSecond;
        // Without a zoom there is no pair and the index is 0. With code 0 as well,
        // SetMidiEditorGridIndex then finds no branch for it and the editor keeps its grid.
        const int index = TableIndexOfRatio(GridRatioAtCursor(g_GridBaseSpacing, zoom)).value_or(0);
        SetMidiEditorGridIndex(index + code);
        g_MidiGridCallCount = 0;
    }
    // Comes last, so that a grid just applied here is not taken for a change by the user.
    MidiEditorGridChanged();
}

void SetMidiEditorGridIndex(int n)
{
    HWND__* editor = ActiveEditor();
    if (!editor)
        return;
    MediaItem_Take* take = reaper::MIDIEditor_GetTake(editor);
    const AppliedMidiGrid wanted{.editor = editor, .take = take, .index = n};
    const AppliedMidiGrid& last = g_LastMidiGridIndex;
    // Repeating the same index runs no commands. Editor and take are part of the test because
    // another take may have a different grid in force.
    if (last.editor == editor && last.take == take && last.index == n)
        return;
    g_LastMidiGridIndex = wanted;

    constexpr int kFinestNamed = static_cast<int>(MidiEditorCommand::FinestNamedGrid) -
                                 static_cast<int>(MidiEditorCommand::StraightGrid);
    constexpr int kCoarsestNamed = static_cast<int>(MidiEditorCommand::CoarsestNamedGrid) -
                                   static_cast<int>(MidiEditorCommand::StraightGrid);
    // Only the middle of the table has a command for each grid. Below it the finest named grid is
    // set and refined one step per index, so two entries lower takes two steps; above it the
    // coarsest is widened likewise. An index below 2 or above 22 runs nothing.
    if (n >= 2 && n < kFinestNamed) {
        RunInEditor(editor, MidiEditorCommand::FinestNamedGrid);
        RunInEditor(editor, MidiEditorCommand::FinerGrid, kFinestNamed - n);
    } else if (n >= kFinestNamed && n <= kCoarsestNamed) {
        RunInEditor(editor, Following(MidiEditorCommand::StraightGrid, n));
    } else if (n > kCoarsestNamed && n < kGridTableSize + 1) {
        RunInEditor(editor, MidiEditorCommand::CoarsestNamedGrid);
        RunInEditor(editor, MidiEditorCommand::CoarserGrid, n - kCoarsestNamed);
    }
}

void ApplyTakeGridAndTypeToMidiEditor()
{
    ApplyTakeGridModeToMidiEditor();
    ApplyTakeGridToMidiEditor(1, true);
}

void SetTakeEditorGridLine(MediaItem_Take* take, double gridQuarters)
{
    MediaItem* item = take ? reaper::GetMediaItemTake_Item(take) : nullptr;
    const int index = GetTakeIndex(take, item);
    // A grid of 0 means unknown, as in ReadTakeEditorView, and must not be written.
    if (index < 0 || gridQuarters == 0.0)
        return;

    TakeParserPatcher takes{item};
    // The position is read before the text is edited, since it tells ReplaceTake which part of the
    // item to exchange.
    const auto span = takes.GetTakeChunkPos(index);
    std::optional<std::string> chunk = takes.GetTakeChunk(index);
    if (!span || !chunk)
        return;
    int written = 0;
    {
        // The three tokens are changed together and committed once, and the patcher is gone before
        // the text is used below.
        ChunkParserPatcher takeText{*chunk, {.autoCommit = false}};
        LineQuery everyLine = kEditorLine;
        everyLine.occurrence = kEveryOccurrence;
        // Eight decimals keep a triplet recognisable: 0.66666667 quarters still passes
        // IsTripletGrid when read back.
        written = takeText.SetToken(everyLine, kGridToken, fmt::format("{:.8f}", gridQuarters));
        takeText.SetToken(everyLine, kGridToken + 1, "-8");
        takeText.SetToken(everyLine, kGridToken + 2, "-8");
        takeText.Commit();
    }
    PrintToConsole(*chunk);
    PrintToConsole("0");
    if (written > 0)
        takes.ReplaceTake(*span, *chunk);
}

int FindBlockEnd(std::string_view text, int start)
{
    if (start < 0 || static_cast<std::size_t>(start) >= text.size())
        return -1;
    // `start` is the block's own opening, which the scan skips, so the depth begins at 1. In
    // "<A\n<B\n>\n>\n" the depth goes to 2, 1 and 0, and the result is 10.
    int depth = 1;
    for (std::size_t at = start + 1; at < text.size(); ++at) {
        if (text.substr(at, 2) == "\n<") {
            ++depth;
        } else if (text.substr(at, 3) == "\n>\n" && --depth == 0) {
            return static_cast<int>(at + 3);
        }
    }
    return -1;
}

} // namespace orvik
