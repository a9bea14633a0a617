/*
 * Checks the extension's work inside the host's MIDI editor: its changed layout, notes and
 * controller events picked by the mouse, clicks and drags taken over, grids kept for each take,
 * and eased scrolling. A test adds an item, and the fixture writes view lines into its take before
 * opening the editor, so that mouse positions can be worked out from known zoom and rows. Results
 * are read from the take's MIDI data, the command log, received input or window bounds. Ticks let
 * the extension notice a change before it is checked.
 */
#include "core/host/toolbar_windows.h"
#include "model/ini_file.h"
#include "model/midi_editors.h"
#include "model/project/midi.h"
#include "model/project/take.h"
#include "model/project/tokens.h"
#include "tests/support/dll_test.h"

#include <fmt/format.h>

#include <cmath>

#include <windowsx.h>

namespace standin {
namespace {

// Child windows that must be hidden in every editor the extension takes over.
constexpr int kHiddenChildIds[] = {1143, 1140, 1141, 1142, 1144, 1139};

/// Rows of 10 pixels, note 67 at the top, 0.1 pixels a tick from the source's start.
constexpr const char* kEditorView = "CFGEDITVIEW 0 0.1 60 10 0 0 0 0 0 0.5";

struct MidiEditorTest : DllTest {
    MidiEditorTest()
    {
        // Written before StartExtension so that the toolbar has its buttons from the outset:
        // item_0 to item_7 run commands 40000 to 40007.
        std::string toolbar = "[MIDI piano roll toolbar]\n";
        for (int i = 0; i < 8; ++i)
            toolbar += fmt::format("item_{}=4000{} Button\n", i, i);
        WriteResourceFile("reaper-menu.ini", toolbar);
        StartExtension();
    }

    // The item must have at least one take, as front() on an empty list is undefined.
    Take& TakeOf(Item& item) { return *item.takes.front(); }

    // Opens an editor on the item's first take, which must hold MIDI. The view line and the given
    // lines go into the take before the window exists, so the editor starts with them. The list is
    // taken by value because its strings are moved out.
    MidiEditorWindow& Open(Item& item, std::vector<std::string> lines = {})
    {
        MidiSequence& midi = *TakeOf(item).Midi();
        SetLine(midi.trailer, kEditorView);
        for (std::string& line : lines) {
            // Earlier lane lines are removed and this one goes to the front, so the given lane is
            // the only one.
            if (line.starts_with("VELLANE")) {
                RemoveLines(midi.trailer, "VELLANE");
                midi.trailer.insert(midi.trailer.begin(), Chunk{line});
            } else {
                SetLine(midi.trailer, std::move(line));
            }
        }
        project().Changed();
        MidiEditorWindow& editor = OpenMidiEditor(TakeOf(item));
        // Gives the extension a tick to find the new editor.
        Tick();
        return editor;
    }

    /// A point of the note view, in the client pixels that the hit test counts.
    static Point InNotes(const MidiEditorWindow& editor, int x, int y)
    {
        return ToScreen(editor.Child(MidiEditorWindow::kNoteViewId), {x, y});
    }

    // Lane tests measure upwards from this height, because the controller lane lies at the bottom
    // of the view.
    static int NoteViewHeight(const MidiEditorWindow& editor)
    {
        return ClientAreaOf(editor.Child(MidiEditorWindow::kNoteViewId)).height;
    }

    Track& track = AddTrack(project());
};

TEST_F(MidiEditorTest, TakesOverTheLayoutOfEachEditorThatBecomesActive)
{
    Item& item = AddMidiItem(track, 0, 2, {{.start = 480, .end = 1440, .pitch = 64}});
    MidiEditorWindow& editor = Open(item);
    for (const int id : kHiddenChildIds)
        EXPECT_FALSE(IsWindowVisible(editor.Child(id))) << id;

    // Taken before the resize that brings in the new layout, to be compared with the width after
    // it.
    const int keyboardBefore = BoundsOf(editor.Child(MidiEditorWindow::kPianoViewId)).width;
    const Rect bounds = BoundsOf(editor.Handle());
    SetWindowPos(editor.Handle(), nullptr, 0, 0, bounds.width + 40, bounds.height + 20,
                 SWP_NOMOVE | SWP_NOZORDER);
    Settle();
    const Rect toolbar = BoundsOf(editor.Toolbar());
    EXPECT_EQ(toolbar.width, orvik::ComputeScaledToolbarWidth(orvik::ToolbarKind::PianoRoll, 1));
    EXPECT_GT(toolbar.width, 100);
    EXPECT_EQ(toolbar.height, 32);
    EXPECT_GE(BoundsOf(editor.Child(1259)).x, toolbar.Right()) << "the row moves beside it";
    EXPECT_EQ(BoundsOf(editor.Child(MidiEditorWindow::kPianoViewId)).width, keyboardBefore - 50);
    SaveScreenshot("midi_editor", editor.Handle());

    // Too narrow for the whole row: what does not fit moves out of sight, and stays its size.
    SetWindowPos(editor.Handle(), nullptr, 0, 0, 500, bounds.height, SWP_NOMOVE | SWP_NOZORDER);
    Settle();
    // Bounds are in screen pixels; turned into the editor's own, they can be compared with -3000
    // wherever the window stands.
    const auto topInEditor = [&](int id) {
        POINT corner{BoundsOf(editor.Child(id)).x, BoundsOf(editor.Child(id)).y};
        ScreenToClient(editor.Handle(), &corner);
        return corner.y;
    };
    EXPECT_EQ(topInEditor(1286), -3000);
    EXPECT_GT(topInEditor(1259), 0);
    EXPECT_EQ(BoundsOf(editor.Child(1286)).width, 24);

    MidiEditorWindow& second = Open(AddMidiItem(track, 4, 2));
    // With the first editor gone, the second must become the active one.
    DestroyWindow(editor.Handle());
    Tick(2);
    EXPECT_EQ(reaper::MIDIEditor_GetActive(), second.Handle());
    DestroyWindow(second.Handle());
    Tick();
    // The same item gets a new window, so the layout has to be applied again and not be taken as
    // done.
    MidiEditorWindow& again = Open(item);
    Tick(2);
    EXPECT_FALSE(IsWindowVisible(again.Child(kHiddenChildIds[0])));
}

TEST_F(MidiEditorTest, AnEditorThatTheCloseCommandLeavesOpenIsNotHookedTwice)
{
    MidiEditorWindow& editor = Open(AddMidiItem(track, 0, 2));
    // Makes this an editor that survives the close command sent below.
    editor.docked = true;
    const std::filesystem::path iniPath = PathFromUtf8(reaper::get_ini_file());
    IniFile settings{iniPath};
    settings.Set("midiedit", "toolbar_h", "40");
    settings.Save(iniPath);

    SendMessageW(editor.Handle(), WM_COMMAND, 2, 0);
    const std::string* toolbarHeight = IniFile{iniPath}.Find("midiedit", "toolbar_h");
    ASSERT_NE(toolbarHeight, nullptr);
    EXPECT_EQ(*toolbarHeight, "") << "the host lays its toolbar out afresh";

    Tick(2);
    const Rect bounds = BoundsOf(editor.Handle());
    SetWindowPos(editor.Handle(), nullptr, 0, 0, bounds.width + 10, bounds.height,
                 SWP_NOMOVE | SWP_NOZORDER);
    Settle();
    // A second hook would take the 50 pixels off twice.
    EXPECT_EQ(BoundsOf(editor.Child(MidiEditorWindow::kPianoViewId)).width,
              MidiEditorWindow::kPianoWidth - 50);
}

TEST_F(MidiEditorTest, SelectNoteSelectsTheVisibleNoteUnderTheMouseAlone)
{
    // The first two notes overlap in row 60 on different channels, so only the filter decides
    // which of them can be hit.
    Item& item = AddMidiItem(track, 1, 2,
                             {{.start = 0, .end = 960, .pitch = 60, .channel = 0},
                              {.start = 0, .end = 1920, .pitch = 60, .channel = 1},
                              {.start = 0, .end = 960, .pitch = 61, .selected = true}});
    // The filter shows channel 1 only... inverted, so it hides channel 1.
    MidiEditorWindow& editor =
        Open(item, {"EVTFILTER 2 -1 -1 -1 -1 0 5 0 0 -1 -1 -1 -1 0 -1 0 -1 -1"});

    // At 0.1 pixels a tick x 50 is tick 500, inside both notes of row 60.
    MoveMouse(InNotes(editor, 50, 134));
    RunAction("ORVIK_SELNOTEUM");
    const std::vector<MidiNote>& notes = TakeOf(item).Midi()->notes;
    EXPECT_TRUE(notes[0].selected);
    EXPECT_FALSE(notes[1].selected) << "the filter hides it";
    // The cursor goes to the note's start, tick 0 of an item at 1 second.
    EXPECT_DOUBLE_EQ(project().editCursor, 1.0);

    // Ten pixels further down is one row lower.
    MoveMouse(InNotes(editor, 50, 144));
    RunAction("ORVIK_SELNOTEUM");
    EXPECT_DOUBLE_EQ(project().editCursor, 1.0) << "no note of row 59 lies there";
}

// Pairs a lane with an event that it shows. In MIDI, 0xB0 is a controller with its value in data2,
// 0xE0 is pitch bend with its high part there, and 0xC0 and 0xD0 are program change and channel
// pressure, whose only value is data1.
struct CcLaneCase {
    const char* lane;
    MidiController event;
};

TEST_F(MidiEditorTest, DeleteCcDeletesTheOneEventUnderTheMouseOnEachKindOfLane)
{
    const CcLaneCase cases[] = {
        {"VELLANE 7 40 0", {.position = 480, .message = 0xB0, .data1 = 7, .data2 = 64}},
        {"VELLANE 128 40 0", {.position = 480, .message = 0xE0, .data1 = 0, .data2 = 64}},
        {"VELLANE 129 40 0", {.position = 480, .message = 0xC0, .data1 = 64, .data2 = 0}},
        {"VELLANE 130 40 0", {.position = 480, .message = 0xD0, .data1 = 64, .data2 = 0}},
    };
    double position = 0;
    for (const CcLaneCase& c : cases) {
        SCOPED_TRACE(c.lane);
        // Twice as long as its source: the second pass shows the same event again.
        Item& item = AddMidiItem(track, position, 2);
        item.length = 4;
        // Starts ten seconds apart keep the items, each 4 seconds long, from overlapping on the
        // shared track.
        position += 10;
        MidiSequence& midi = *TakeOf(item).Midi();
        midi.Insert(c.event);
        MidiController neighbour = c.event;
        // Ten ticks are one pixel here, so both events lie close to the pointer and the distance
        // has to decide.
        neighbour.position = 490;
        midi.Insert(neighbour);
        MidiEditorWindow& editor = Open(item, {c.lane});
        const int laneBottom = NoteViewHeight(editor);
        const std::size_t undoBefore = project().undo.Descriptions().size();

        // x 300 is tick 3000, far from the events at 480 and 490.
        MoveMouse(InNotes(editor, 300, laneBottom - 16));
        RunAction("ORVIK_DELCCATMOUSE");
        EXPECT_EQ(midi.controllers.size(), 2u) << "a miss deletes nothing";
        EXPECT_EQ(project().undo.Descriptions().size(), undoBefore);

        // 48 pixels are tick 480, and 384 are one pass of the source: 2 seconds of 1920 ticks
        // each, 3840 in all. The pointer is thus on the repeated event and has to be folded back
        // into the source.
        MoveMouse(InNotes(editor, 48 + 384, laneBottom - 16));
        RunAction("ORVIK_DELCCATMOUSE");
        ASSERT_EQ(midi.controllers.size(), 1u);
        EXPECT_EQ(midi.controllers[0].position, 490) << "the nearer one goes";
        EXPECT_EQ(project().undo.Descriptions().back(), "Delete CC Point");
        EXPECT_EQ(project().undo.Descriptions().size(), undoBefore + 1);
        // Closed before the next case, so that its editor is the only one open.
        DestroyWindow(editor.Handle());
        Tick();
    }
}

TEST_F(MidiEditorTest, DeleteCcFoldsTheMouseIntoTheSourceAtEachPlayrateAndNotPastTheEnd)
{
    // A source of one second, 1920 ticks, shown looped; 0.1 pixels a tick from its start.
    constexpr const char* kOwnTempo = "IGNTEMPO 1 120 4 4";
    constexpr const char* kEditorWithZeroFirst =
        "CFGEDIT 0 1 0 1 0 0 1 1 1 1 1 0.25 0 0 1024 768 0 0 0 0 0 0 0 0 0 0.5 0 0 1 64";
    // mouseTicks counts from the source's start across repeats; deleted is the position of the
    // event that should go, or empty when both should stay.
    struct Case {
        const char* what;
        double playrate;
        double itemSeconds;
        std::vector<std::string> lines;
        int mouseTicks;
        std::optional<double> deleted;
    };
    // The item's end in ticks is its seconds times playrate times 1920. Both 1.5 s at rate 1 and 1
    // s at rate 1.5 give 2880, so tick 3000 is past the end. The last case reaches 5760, so tick
    // 2400 is inside and folds to 2400 - 1920 = 480.
    const Case cases[] = {
        {"past the end at playrate 1", 1, 1.5, {}, 3000, std::nullopt},
        {"past the end at playrate 1.5", 1.5, 1, {}, 3000, std::nullopt},
        {"a second pass of a take with its own tempo",
         1.5,
         2,
         {kOwnTempo, kEditorWithZeroFirst},
         1920 + 480,
         480},
    };
    double position = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Item& item = AddMidiItem(track, position, 1);
        position += 10;
        TakeOf(item).playrate = c.playrate;
        item.length = c.itemSeconds;
        MidiSequence& midi = *TakeOf(item).Midi();
        for (const double ticks : {0.0, 480.0})
            midi.Insert(
                MidiController{.position = ticks, .message = 0xB0, .data1 = 7, .data2 = 64});
        std::vector<std::string> lines = c.lines;
        lines.emplace_back("VELLANE 7 40 0");
        MidiEditorWindow& editor = Open(item, lines);

        // Dividing by ten applies the zoom of 0.1 pixels a tick.
        MoveMouse(InNotes(editor, c.mouseTicks / 10, NoteViewHeight(editor) - 16));
        RunAction("ORVIK_DELCCATMOUSE");
        std::vector<double> left;
        left.reserve(midi.controllers.size());
        for (const MidiController& event : midi.controllers)
            left.push_back(event.position);
        // Begins with both events, so a case that deletes nothing expects the list unchanged.
        std::vector<double> expected{0.0, 480.0};
        if (c.deleted)
            std::erase(expected, *c.deleted);
        EXPECT_EQ(left, expected);
        DestroyWindow(editor.Handle());
        Tick();
    }
}

TEST_F(MidiEditorTest, AQuickClickOnAControllerEventDeletesItAndASlowOneDoesNot)
{
    Item& item = AddMidiItem(track, 0, 2);
    MidiSequence& midi = *TakeOf(item).Midi();
    midi.Insert(MidiController{.position = 480, .message = 0xB0, .data1 = 7, .data2 = 64});
    MidiEditorWindow& editor = Open(item, {"VELLANE 7 40 0"});
    const Point event = InNotes(editor, 48, NoteViewHeight(editor) - 16);

    MoveMouse(event);
    PressMouse();
    // The limit is exclusive: half a second is already slow, while 0.499 below still counts as
    // quick.
    host.clock.Advance(0.5);
    ReleaseMouse();
    EXPECT_EQ(midi.controllers.size(), 1u);

    // The pointer has not moved since the first press, so the time held is the only difference.
    PressMouse();
    host.clock.Advance(0.499);
    ReleaseMouse();
    EXPECT_TRUE(midi.controllers.empty());
}

TEST_F(MidiEditorTest, APressLowInTheBandBelowTheTopReachesTheHostMovedUp)
{
    MidiEditorWindow& editor = Open(AddMidiItem(track, 0, 2));
    const Rect view = BoundsOf(editor.Child(MidiEditorWindow::kNoteViewId));
    // Drops earlier input, so the press found below is the one from this click.
    const_cast<Window&>(editor.NoteView()).ClearReceivedInput();
    Click({view.x + 200, view.y + 30});
    const auto& input = editor.NoteView().ReceivedInput();
    const auto press = std::ranges::find(input, UINT{WM_LBUTTONDOWN}, &InputMessage::message);
    ASSERT_NE(press, input.end());
    // Pressed 30 pixels below the view's top edge and delivered at 13, so 17 pixels higher.
    EXPECT_EQ(press->position.y, 13);
}

TEST_F(MidiEditorTest, APressInTheBandBelowTheEditorsTopEdgeIsKeptFromTheHost)
{
    MidiEditorWindow& editor = Open(AddMidiItem(track, 0, 2));
    const Rect bounds = BoundsOf(editor.Handle());
    // 32 and 38 are the first and last rows of the band, 31 and 39 the nearest outside it.
    for (const int y : {31, 32, 38, 39}) {
        MoveMouse({bounds.x + 200, bounds.y + y});
        const_cast<MidiEditorWindow&>(editor).ClearReceivedInput();
        // The message says y 0 each time while the pointer stands at y, so the outcome has to
        // follow the pointer's real position.
        SendMessageW(editor.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(200, 0));
        SendMessageW(editor.Handle(), WM_LBUTTONUP, 0, MAKELPARAM(200, 0));
        const auto& input = editor.ReceivedInput();
        const bool reached =
            std::ranges::find(input, UINT{WM_LBUTTONDOWN}, &InputMessage::message) != input.end();
        EXPECT_EQ(reached, y == 31 || y == 39) << "y " << y;
    }
}

TEST_F(MidiEditorTest, APlainClickOnANoteSelectsItAndAStillClickRunsTheHostsCommand)
{
    constexpr int kStillClickCommand = 40635;
    Item& item = AddMidiItem(track, 0, 2,
                             {{.start = 0, .end = 960, .pitch = 60},
                              {.start = 0, .end = 960, .pitch = 62, .selected = true}});
    MidiEditorWindow& editor = Open(item);
    host.commands.ClearLog();
    // Tick 500 in row 60, on the note that is not yet selected.
    Click(InNotes(editor, 50, 138));
    EXPECT_TRUE(TakeOf(item).Midi()->notes[0].selected);

    const auto stillClicks = [&] {
        return std::ranges::count(host.commands.Log(), kStillClickCommand);
    };
    // Counted after the click on the note, so that only clicks on empty space matter from here on.
    const auto before = stillClicks();
    // Tick 3000 is well past both notes, which end at 960.
    Click(InNotes(editor, 300, 300));
    EXPECT_EQ(stillClicks(), before + 1);
    Drag(InNotes(editor, 300, 300), InNotes(editor, 303, 300), 1);
    EXPECT_EQ(stillClicks(), before + 1) << "it moved 3 pixels";

    host.mouseModifiers.Set("MM_CTX_MIDI_NOTE", 0, "2 m");
    // The earlier click selected this note, so it is reset before the changed modifier is tried.
    TakeOf(item).Midi()->notes[0].selected = false;
    Click(InNotes(editor, 50, 138));
    EXPECT_FALSE(TakeOf(item).Midi()->notes[0].selected) << "clicks on notes do something else";
}

TEST_F(MidiEditorTest, ADragFromTheKeyboardsLeftEdgeZoomsInStepsOfTenPixels)
{
    Item& item = AddMidiItem(track, 0, 2);
    MidiEditorWindow& editor = Open(item);
    const HWND keyboard = editor.Child(MidiEditorWindow::kPianoViewId);
    const Point start = ToScreen(keyboard, {5, 300});
    host.commands.ClearLog();
    MoveMouse(start);
    PressMouse();
    Settle();
    // The first move is measured from the press in the keyboard's own coordinates: too far to
    // count.
    for (int step = 1; step <= 4; ++step) {
        // The pointer reaches 4, 8, 12 and 16 pixels. Without the first move 12 remain, one full
        // step of ten, which is why 40111 runs once.
        MoveMouse({start.x + 4 * step, start.y});
        Settle();
    }
    ReleaseMouse();
    Settle();
    EXPECT_THAT(host.commands.Log(Section::MidiEditor),
                testing::IsSupersetOf({39457, 40111, 39449}));
    EXPECT_EQ(std::ranges::count(host.commands.Log(Section::MidiEditor), 40111), 1);
    const auto view = Tokens{FindLine(TakeOf(item).Midi()->trailer, "CFGEDITVIEW")->line};
    // Token 2 is the horizontal zoom, 0.1 when the editor opened, so one step doubles it.
    EXPECT_DOUBLE_EQ(view.Number(2), 0.2) << "the editor's view follows into the take";
}

// Reads the grid in quarter notes from token 12 of the take's CFGEDIT line: 0.5 is an eighth and
// 2.0 a half. The line has to exist, as the result of the search is used unchecked.
double EditorGridOf(Take& take)
{
    return Tokens{FindLine(take.Midi()->trailer, "CFGEDIT")->line}.Number(12);
}

TEST_F(MidiEditorTest, AGridChosenInTheEditorIsKeptWithEachTakeAndComesBackOnReopening)
{
    constexpr int kEighthNoteGrid = 41012;
    constexpr int kHalfNoteGrid = 41014;
    Item& first = AddMidiItem(track, 0, 2);
    Item& second = AddMidiItem(track, 4, 2);
    const std::string zoom = "CFGEDITVIEW 0 100 60 10 0 0 0 0 0 0.5";
    for (auto [item, grid] : {std::pair{&first, kEighthNoteGrid}, {&second, kHalfNoteGrid}}) {
        MidiEditorWindow& editor = Open(*item, {zoom});
        host.commands.Run(grid, Section::MidiEditor, editor.Handle());
        MoveMouse(InNotes(editor, 100, 300));
        MoveMouse(InNotes(editor, 110, 300));
        DestroyWindow(editor.Handle());
        Tick();
    }
    EXPECT_DOUBLE_EQ(EditorGridOf(TakeOf(first)), 0.5);
    EXPECT_DOUBLE_EQ(EditorGridOf(TakeOf(second)), 2.0);

    for (auto [item, quarters] : {std::pair{&first, 0.5}, {&second, 2.0}}) {
        // Overwrites the grid stored in the take, so the value seen after reopening must come from
        // what the extension kept.
        Chunk& line = *FindLine(TakeOf(*item).Midi()->trailer, "CFGEDIT");
        line.line = WithToken(line.line, 12, "0.25");
        MidiEditorWindow& editor = Open(*item, {zoom});
        EXPECT_DOUBLE_EQ(EditorGridOf(TakeOf(*item)), quarters);
        DestroyWindow(editor.Handle());
        Tick();
    }
}

TEST_F(MidiEditorTest, AnotherSelectedItemReframesTheOpenEditorWhenNoKeyIsHeld)
{
    constexpr int kReframe = 40468;
    Item& first = AddMidiItem(track, 1, 2);
    Item& second = AddMidiItem(track, 4, 2);
    Item& third = AddMidiItem(track, 7, 2);
    Open(first);
    Tick(2);
    // Counts over the whole log, so checks compare with an earlier count and not with zero.
    const auto reframes = [&] {
        return std::ranges::count(host.commands.Log(Section::MidiEditor), kReframe);
    };
    const auto before = reframes();

    second.Select();
    Tick();
    EXPECT_EQ(reframes(), before + 1);
    {
        const HeldKeys shift{VK_SHIFT};
        third.Select();
        Tick();
    }
    // A tick after the key is released shows that the skipped change is not made up for later.
    Tick();
    EXPECT_EQ(reframes(), before + 1) << "a change seen while a key is held reframes nothing";
}

// bar is 0 for horizontal and 1 for vertical; pageShare is the part of the view's width or height
// that one run scrolls.
struct EditorScrollCase {
    const char* action;
    int bar;
    double pageShare;
};

TEST_F(MidiEditorTest, TheSmoothScrollsEaseTheActiveEditorsNoteView)
{
    constexpr int kForwards = 127;
    MidiEditorWindow& editor = Open(AddMidiItem(track, 1, 2));
    MidiEditors::Editor& state = *host.Get<MidiEditors>().Find(editor.Handle());
    const Rect notes = ClientAreaOf(editor.Child(MidiEditorWindow::kNoteViewId));
    for (const auto [action, bar, pageShare] :
         {EditorScrollCase{"ORVIK_MHSCROL", 0, 0.05}, EditorScrollCase{"ORVIK_MVSCROL", 1, 0.1}}) {
        // Both bars start from the same known place, so movement on the wrong one shows as well.
        state.noteViewScroll = {1000, 1000};
        host.commands.RunNamed(action, kForwards);
        // Enough ticks for the eased movement to arrive, as the check wants the final position.
        Tick(16);
        const int page = bar == 0 ? notes.width : notes.height;
        // Rounded to the nearest pixel: a width of 405 at 0.05 is 20.25, which ends at 1020.
        EXPECT_EQ(state.noteViewScroll[bar],
                  1000 + static_cast<int>(std::floor(page * pageShare + 0.5)))
            << action;
        EXPECT_EQ(state.noteViewScroll[1 - bar], 1000) << action;
    }
}

} // namespace
} // namespace standin
