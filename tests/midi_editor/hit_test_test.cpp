/*
 * Tests which part of the MIDI editor, which note row and which controller lane and value lie
 * under a point of a child window. Views are built by hand and passed with a client size, so no
 * real window is needed. The note rows come from a callback, which matters only in the mode that
 * shows a chosen set of rows.
 */
#include "midi_editor/hit_test.h"

#include <gmock/gmock.h>

#include <string_view>

namespace orvik {
namespace {

// Serves the tests whose view shows all 128 notes and so needs no list of rows.
std::vector<int> NoRows()
{
    return {};
}

MidiEditorView View(int verticalPosition, int rowHeight, int noteRowMode = 0)
{
    MidiEditorView view;
    view.valid = true;
    view.verticalPosition = verticalPosition;
    view.rowHeight = rowHeight;
    view.noteRowMode = noteRowMode;
    view.keyboardMode = 0;
    return view;
}

// One point and the note expected there, where -1 means no row. The rows are listed from the
// lowest note up, while the screen shows the highest at the top.
struct RowCase {
    MidiEditorPart part;
    int verticalPosition;
    int rowHeight;
    int noteRowMode;
    std::vector<int> rows;
    POINT client;
    int note;
};

TEST(MidiHitTests, FindTheNoteRowUnderAPoint)
{
    using enum MidiEditorPart;
    // Rows start below 64 pixels of ruler and count down from 127 less the vertical position. With
    // position 60 and height 10, y = 134 is 70 pixels down, which is row 7, so 127 - 60 - 7 = 60.
    // On the keyboard with 12-pixel rows, note 0 ends at 64 + 128 * 12 = 1600. Black key 1 reaches
    // x = 72; further right the white keys share the height, so note 0 goes on for 20 pixels, past
    // its own row.
    const RowCase cases[] = {
        {NoteView, 0, 10, 0, {}, {5, 64}, 127},
        {NoteView, 0, 10, 0, {}, {5, 1343}, 0},
        {NoteView, 0, 10, 0, {}, {5, 1344}, -1},
        {NoteView, 60, 10, 0, {}, {5, 134}, 60},
        {NoteView, 60, 10, 0, {}, {5, 143}, 60},
        {NoteView, 60, 10, 0, {}, {5, 144}, 59},
        {NoteView, 0, 10, 1, {60, 127}, {5, 64}, 127},
        {NoteView, 0, 10, 1, {60, 127}, {5, 83}, 60},
        {NoteView, 0, 10, 1, {60, 127}, {5, 84}, -1},
        {NoteView, -5, 10, 1, {60, 127}, {5, 64}, -1},
        {NoteView, -5, 10, 0, {}, {5, 64}, -1},
        {PianoView, 0, 12, 0, {}, {72, 1600 - 15}, 1},
        {PianoView, 0, 12, 0, {}, {73, 1600 - 15}, 0},
        {PianoView, 0, 12, 0, {}, {80, 1600 - 20}, 0},
        {PianoView, 0, 12, 0, {}, {80, 1600 - 21}, 2},
        {PianoView, 0, 12, 0, {}, {80, 1600 - 60}, 5},
        {PianoView, 0, 12, 0, {}, {80, 1600 - 81}, 5},
        {PianoView, 0, 12, 0, {}, {80, 1600 - 82}, 7},
    };
    for (const RowCase& c : cases) {
        MidiEditorHitInfo info;
        HitTestMidiEditorChild(info, c.part, c.client, {800, 2000},
                               View(c.verticalPosition, c.rowHeight, c.noteRowMode),
                               [&] { return c.rows; });
        EXPECT_EQ(info.noteRow, c.note) << c.verticalPosition << " " << c.client.y;
    }
}

TEST(MidiHitTests, ReadTheLaneAndTheValueUnderAPoint)
{
    MidiEditorView view = View(0, 10);
    view.ccLaneIds = {7};
    view.ccLaneHeights = {40};
    // The lane is 40 pixels high at the bottom of a 240-pixel view. Values run from 127 at y = 209
    // to 4 at y = 239, about four to a pixel. At y = 205 the point is in the lane but above the
    // range of values, so the value is -1.
    for (const auto& [y, value] : {std::pair{209, 127}, {239, 4}, {205, -1}}) {
        MidiEditorHitInfo info;
        HitTestMidiEditorChild(info, MidiEditorPart::NoteView, {5, y}, {800, 240}, view, NoRows);
        EXPECT_EQ(std::string_view{info.segment}, "cc_lane");
        EXPECT_EQ(info.ccLaneId, 7);
        EXPECT_EQ(info.ccValue, value) << y;
    }
    // The keyboard's side has 14 pixels more: its lane starts at 240 - 54 + 1 and is 17 taller.
    view.editor = reinterpret_cast<HWND>(1);
    for (const auto& [y, segment] : {std::pair{186, "piano"}, {187, "cc_lane"}, {243, "cc_lane"}}) {
        MidiEditorHitInfo selector;
        HitTestMidiEditorChild(selector, MidiEditorPart::PianoView, {5, y}, {800, 240}, view,
                               NoRows);
        EXPECT_EQ(std::string_view{selector.segment}, segment) << y;
        EXPECT_EQ(selector.ccValue, -1) << "the keyboard's side has no values";
    }
    view.editor = nullptr;

    MidiEditorHitInfo above;
    // The last row of pixels above the lane, as 240 - 40 = 200.
    HitTestMidiEditorChild(above, MidiEditorPart::NoteView, {5, 200}, {800, 240}, view, NoRows);
    EXPECT_EQ(std::string_view{above.segment}, "notes");
    MidiEditorHitInfo ruler;
    // The last row of pixels of the ruler; the notes begin at 64.
    HitTestMidiEditorChild(ruler, MidiEditorPart::NoteView, {5, 63}, {800, 240}, view, NoRows);
    EXPECT_EQ(std::string_view{ruler.segment}, "ruler");
}

} // namespace
} // namespace orvik
