/*
 * Tests the mouse tools on a simulated editor window: how often they fetch the state of a take,
 * what the script readers report, and how an editor inside an item is hit. The fixture puts a
 * counting wrapper around the host's state function. Each test writes its settings lines into the
 * take and reports the change, and the first two then open the editor and move the mouse before
 * calling the tools.
 */
#include "midi_editor/hit_test.h"
#include "midi_editor/midi_tools.h"
#include "model/project/midi.h"
#include "model/project/take.h"
#include "tests/support/window_test.h"

namespace orvik {
namespace {

int g_ChunkFetches = 0;
decltype(reaper::GetSetObjectState) g_RealGetSetObjectState = nullptr;

// A null state asks for the text and a non-null one sets it, so only the reads are counted.
char* CountingGetSetObjectState(void* object, const char* state)
{
    g_ChunkFetches += state == nullptr;
    return g_RealGetSetObjectState(object, state);
}

struct MidiToolsSpeed : standin::WindowTest {
    MidiToolsSpeed()
    {
        // Saved before it is replaced; in the other order the wrapper would call itself without
        // end.
        g_RealGetSetObjectState = reaper::GetSetObjectState;
        reaper::GetSetObjectState = CountingGetSetObjectState;
    }
};

TEST_F(MidiToolsSpeed, ATakeIsReadOnceHoweverManyNotesAreWeighed)
{
    std::vector<standin::MidiNote> notes;
    // All the notes have pitch 60 and overlap from tick 0 to 960, so each of them is a candidate
    // under the mouse.
    for (int i = 0; i < 50; ++i)
        notes.push_back({.start = 0, .end = 960.0 + i, .pitch = 60});
    standin::Take& take =
        *standin::AddMidiItem(standin::AddTrack(project()), 0, 2, notes).takes.front();
    // With a zoom of 0.1, vertical position 60 and row height 10, the point {50, 138} is 500 ticks
    // in and on row (138 - 64) / 10 = 7, which is note 127 - 60 - 7 = 60.
    standin::SetLine(take.Midi()->trailer, "CFGEDITVIEW 0 0.1 60 10 0 0 0 0 0 0.5");
    standin::SetLine(take.Midi()->trailer,
                     "EVTFILTER 0 -1 -1 -1 -1 0 1 0 0 -1 -1 -1 -1 0 -1 0 -1 -1");
    project().Changed();
    const standin::MidiEditorWindow& editor = OpenMidiEditor(take);
    Settle();
    standin::MoveMouse(
        standin::ToScreen(editor.Child(standin::MidiEditorWindow::kNoteViewId), {50, 138}));

    for (const auto& [name, run] :
         {std::pair<const char*, void (*)()>{"hit test", [] { UpdateMidiHitInfo(g_MidiHitInfo); }},
          {"select", SelectNoteUnderMouse},
          {"delete", DeleteCcUnderMouse}}) {
        // Reset for each tool, so that every one has to manage with a single fetch of its own.
        g_ChunkFetches = 0;
        run();
        EXPECT_LE(g_ChunkFetches, 1) << name;
    }
    EXPECT_TRUE(take.Midi()->notes.back().selected);
}

TEST_F(MidiToolsSpeed, TheScriptReadersGiveTheLaneInTheHostsCodes)
{
    standin::Take& take = *standin::AddMidiItem(standin::AddTrack(project()), 0, 2).takes.front();
    // The lanes already there are removed first, which leaves the new one alone at index 0.
    standin::RemoveLines(take.Midi()->trailer, "VELLANE");
    standin::SetLine(take.Midi()->trailer, "VELLANE 128 40 0");
    project().Changed();
    const standin::MidiEditorWindow& editor = OpenMidiEditor(take);
    Settle();
    const HWND notes = editor.Child(standin::MidiEditorWindow::kNoteViewId);
    const int height = standin::ClientAreaOf(notes).height;
    // The bottom row of pixels, which belongs to the controller lane whatever the window's height.
    standin::MoveMouse(standin::ToScreen(notes, {50, height - 1}));

    // The outputs start with values that differ from the expected ones where it matters: true for
    // an editor that is not inline, and 0 for a row that should be -1.
    bool isInline = true;
    int row = 0;
    int lane = 0;
    int value = 0;
    int index = 0;
    EXPECT_EQ(GetMidiContextAtCursor(&isInline, &row, &lane, &value, &index), editor.Handle());
    EXPECT_FALSE(isInline);
    EXPECT_EQ(row, -1);
    EXPECT_EQ(lane, 513) << "pitch bend";
    EXPECT_EQ(index, 0);
    EXPECT_GT(value, 0);
    // x = 50 is 500 ticks, and at 120 beats a minute 960 ticks to the beat make 1920 a second.
    EXPECT_DOUBLE_EQ(GetMidiPositionAtCursor(), 500 / 1920.0);

    // A result that hit nothing has no lane. The call fails and still overwrites the lane with -2.
    EXPECT_FALSE(GetMidiHitCcLane(MidiEditorHitInfo{}, &lane, &value, &index));
    EXPECT_EQ(lane, -2);
}

TEST_F(MidiToolsSpeed, AnInlineEditorIsHitBelowTheItemsLabelWithItsOwnRowsAndLanes)
{
    standin::Item& item = standin::AddMidiItem(standin::AddTrack(project()), 0, 4);
    standin::Lines& lines = item.takes.front()->Midi()->trailer;
    standin::RemoveLines(lines, "VELLANE");
    standin::SetLine(lines, "VELLANE 7 40 0");
    // The 12 and the 5 are the inline editor's own row height and vertical position, kept apart
    // from the 10 and 60 of the full editor.
    standin::SetLine(lines, "CFGEDITVIEW 0 0.1 60 10 0 12 5 0 0 0.5");
    project().Changed();
    Settle();

    struct Case {
        int x;
        int y;
        int laneHeight;
        bool hit;
        std::string_view segment;
        int row;
        int lane;
    };
    // Lane from 100 to 300: notes from 117, the 6-pixel controller lane from 294.
    const Case cases[] = {
        {100, 110, 200, false, "", -1, -2},    {100, 122, 200, true, "notes", 122, -2},
        {5, 122, 200, true, "piano", 122, -2}, {100, 297, 200, true, "cc_lane", -1, 7},
        {100, 122, 31, false, "", -1, -2},
    };
    for (const Case& c : cases) {
        // The caller supplies the item and the take; the hit test fills in the rest.
        MidiEditorHitInfo info{.item = item.Handle(), .take = item.takes.front()->Handle()};
        EXPECT_EQ(HitTestInlineMidiTake(info, c.x, c.y, 100, c.laneHeight), c.hit) << c.y;
        EXPECT_EQ(std::string_view{info.segment}, c.segment) << c.y;
        EXPECT_EQ(info.isInline, c.hit);
        EXPECT_EQ(info.noteRow, c.row) << c.y;
        EXPECT_EQ(info.ccLaneId, c.lane) << c.y;
    }
}

} // namespace
} // namespace orvik
