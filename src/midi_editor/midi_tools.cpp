/*
 * Finds the note or controller event under the mouse and selects it, deletes it or merely reports
 * it. Both searches start from a hit test at the cursor, turn its project time into ticks of the
 * take and scan the take's events by index. Notes are looked for in the active editor's take,
 * controller events in the take of the editor under the cursor. A search that gets as far as a
 * take also refreshes the shared record `g_MidiHitInfo`. The test and the action of each kind go
 * through the same search, so they agree on what counts as a hit.
 */
#include "midi_editor/midi_tools.h"

#include "base/numbers.h"
#include "midi_editor/hit_test.h"
#include "midi_editor/take_loops.h"
#include "platform/reaper/commands.h"
#include "platform/reaper/functions.h"

#include <cmath>
#include <optional>
#include <vector>

namespace orvik {
namespace {

// Has bit 5 set, which makes the hit test run for the local record as bit 0 does for the shared
// one.
constexpr int kLocalHitMode = 0x60;
// In ticks, to either side of the mouse; an event exactly 14 ticks away still counts.
constexpr double kCcTimeTolerance = 14.0;
constexpr int kCcValueTolerance = 5;

struct NotesUnderMouse {
    HWND editor = nullptr;
    MediaItem_Take* take = nullptr;
    std::vector<int> notes;
};

/// The visible notes under the cursor, in index order; with `firstOnly` at most one.
NotesUnderMouse FindNotesUnderMouse(bool firstOnly)
{
    NotesUnderMouse found{.editor = reaper::MIDIEditor_GetActive()};
    found.take = found.editor ? reaper::MIDIEditor_GetTake(found.editor) : nullptr;
    if (!found.take)
        return found;
    MidiEditorView view;
    UpdateMidiHitInfo(g_MidiHitInfo, {}, &view);
    const int row = g_MidiHitInfo.noteRow;
    if (row == -1)
        return found;
    // The hit test reads the editor under the cursor, which need not be the active one. That
    // editor's view must not decide which notes of another editor's take are visible, so a fresh
    // view for the active editor replaces it.
    if (view.editor != found.editor)
        view = MidiEditorView{found.editor};
    const double ticks = reaper::MIDI_GetPPQPosFromProjTime(found.take, g_MidiHitInfo.position);

    int count = 0;
    reaper::MIDI_CountEvts(found.take, &count, nullptr, nullptr);
    for (int i = 0; i < count; ++i) {
        double start = 0.0;
        double end = 0.0;
        int pitch = -1;
        if (!reaper::MIDI_GetNote(found.take, i, nullptr, nullptr, &start, &end, nullptr, &pitch,
                                  nullptr))
            continue;
        // Both time bounds are exclusive: a cursor exactly on a note's start or end misses it. The
        // visibility test comes last, so it runs just for notes already under the cursor.
        if (start < ticks && ticks < end && pitch == row && IsNoteVisible(view, found.take, i)) {
            found.notes.push_back(i);
            if (firstOnly)
                break;
        }
    }
    return found;
}

struct CcLaneEvents {
    int type = 0;
    /// For control changes only.
    int controller = -1;
    bool fourteenBit = false;
};

// Translates a lane id into the MIDI status and controller number that its events carry. An id
// that fits no case gives nothing, and the search then ends without a target.
std::optional<CcLaneEvents> EventsOfLane(int laneId)
{
    if (laneId >= 0 && laneId < cc_lane::kPitchBend)
        return CcLaneEvents{.type = 0xB0, .controller = laneId};
    switch (laneId) {
    case cc_lane::kPitchBend: return CcLaneEvents{.type = 0xE0, .fourteenBit = true};
    case cc_lane::kProgram: return CcLaneEvents{.type = 0xC0};
    case cc_lane::kChannelPressure: return CcLaneEvents{.type = 0xD0};
    default: break;
    }
    // The controller is the distance from the first 14-bit id, so `kFirst14Bit + 1` stands for
    // controller 1.
    if (laneId >= cc_lane::kFirst14Bit && laneId != cc_lane::kUnhandled)
        return CcLaneEvents{
            .type = 0xB0, .controller = laneId - cc_lane::kFirst14Bit, .fourteenBit = true};
    return std::nullopt;
}

/// What a controller event must be like to count as the one under the mouse.
struct CcTarget {
    MediaItem_Take* take = nullptr;
    CcLaneEvents lane;
    int value = 0;
    /// Folded into the first pass through a looped source.
    double ticks = 0.0;

    /// How far in ticks the event lies from the mouse, when it matches.
    std::optional<double> DistanceTo(int index) const
    {
        double position = 0.0;
        int status = 0;
        int data1 = 0;
        int data2 = 0;
        if (!reaper::MIDI_GetCC(take, index, nullptr, nullptr, &position, &status, nullptr, &data1,
                                &data2))
            return std::nullopt;
        // Program change and channel pressure carry their value in the first data byte.
        const bool valueFirst = lane.type == 0xC0 || lane.type == 0xD0;
        const int eventValue = valueFirst ? data1 : data2;
        const double distance = std::abs(position - ticks);
        // The mask drops a channel held in the low four bits: 0xB3 counts as 0xB0. The controller
        // number is compared for control changes only, because the first data byte means something
        // else in the other types.
        if ((status & 0xF0) != lane.type || std::abs(eventValue - value) > kCcValueTolerance ||
            distance > kCcTimeTolerance || (lane.type == 0xB0 && data1 != lane.controller))
            return std::nullopt;
        return distance;
    }
};

std::optional<CcTarget> FindCcTarget()
{
    MidiEditorHitInfo local{.mode = kLocalHitMode};
    MidiEditorView view;
    UpdateMidiHitInfo(local, {}, &view);
    MediaItem_Take* take = local.editor ? reaper::MIDIEditor_GetTake(local.editor) : nullptr;
    if (!take)
        return std::nullopt;
    // The same point gives the same answer: the shared record takes it without a second read.
    g_MidiHitInfo = local;
    // The copy brought the local mode along. Updates leave the mode as it is, so it has to be put
    // back here.
    g_MidiHitInfo.mode = 1;

    const double ticks = reaper::MIDI_GetPPQPosFromProjTime(take, local.position);
    // A looped source holds its events once, so a mouse over a later pass is folded back to where
    // they are stored. Passing the view's flag avoids another read of the take's chunk.
    const MidiTakeWindow window = GetMidiTakeWindowAt(take, ticks, view.ignoresProjectTempo);
    // A point on the keyboard's side can have a lane but has the value -1, so it is turned away
    // here too.
    if (!IsBetween(window.foldedTicks, window.start, window.end) || local.ccLaneIndex == -1 ||
        local.ccValue < 0)
        return std::nullopt;
    const std::optional<CcLaneEvents> lane = EventsOfLane(local.ccLaneId);
    if (!lane)
        return std::nullopt;
    // Events are compared by one 7-bit data byte, so a 14-bit value is scaled down first. The
    // middle, 8192, maps to about 63.5 and is cut to 63, while the event's high byte is 64; the
    // value tolerance covers that difference.
    const int value = lane->fourteenBit
                          ? TruncToInt(MapRangeClamped(local.ccValue, 0, 16383, 0, 127))
                          : local.ccValue;
    return CcTarget{.take = take, .lane = *lane, .value = value, .ticks = window.foldedTicks};
}

} // namespace

void SelectNoteUnderMouse()
{
    const NotesUnderMouse found = FindNotesUnderMouse(false);
    // When notes overlap under the cursor this runs for each in index order, so the edit cursor
    // ends at the start of the last one.
    for (const int index : found.notes) {
        constexpr bool kSelected = true;
        reaper::MIDIEditor_LastFocused_OnCommand(
            static_cast<int>(MidiEditorCommand::BeforeNoteSelection), false);
        reaper::MIDI_SetNote(found.take, index, &kSelected, nullptr, nullptr, nullptr, nullptr,
                             nullptr, nullptr, nullptr);
        RunInEditor(found.editor, MidiEditorCommand::AfterNoteSelection);
        double start = 0.0;
        if (reaper::MIDI_GetNote(found.take, index, nullptr, nullptr, &start, nullptr, nullptr,
                                 nullptr, nullptr))
            reaper::SetEditCurPos(reaper::MIDI_GetProjTimeFromPPQPos(found.take, start), false,
                                  false);
    }
}

bool NoteUnderMouse()
{
    return !FindNotesUnderMouse(true).notes.empty();
}

void DeleteCcUnderMouse()
{
    const std::optional<CcTarget> target = FindCcTarget();
    if (!target)
        return;
    int count = 0;
    reaper::MIDI_CountEvts(target->take, nullptr, &count, nullptr);
    std::optional<int> nearest;
    double nearestDistance = 0.0;
    for (int i = 0; i < count; ++i) {
        const std::optional<double> distance = target->DistanceTo(i);
        // The strict comparison keeps the lower index when two events are equally far away.
        // Deletion waits until the scan is over, since removing an event shifts the indices after
        // it.
        if (distance && (!nearest || *distance < nearestDistance)) {
            nearest = i;
            nearestDistance = *distance;
        }
    }
    if (!nearest || !reaper::MIDI_DeleteCC(target->take, *nearest))
        return;
    constexpr int kItemsChanged = 4;
    reaper::Undo_OnStateChangeEx2(nullptr, "Delete CC Point", kItemsChanged, -1);
}

bool CcUnderMouse()
{
    const std::optional<CcTarget> target = FindCcTarget();
    if (!target)
        return false;
    int count = 0;
    reaper::MIDI_CountEvts(target->take, nullptr, &count, nullptr);
    for (int i = 0; i < count; ++i) {
        // Tests that a distance exists, not its size: an event exactly at the mouse gives 0.0 and
        // must count.
        if (target->DistanceTo(i))
            return true;
    }
    return false;
}

} // namespace orvik
