/*
 * Checks how a grid passes between a MIDI editor, its take and the editor's commands. The fixture
 * makes a plain window the active editor and points it at a take, and the tests compare the logged
 * command numbers. Opening the editor on an item clears the log, so a comparison covers what was
 * sent since then. The editor's own zoom and grid come from text lines stored with the take.
 */
#include "project/grid/take_grid.h"

#include "model/midi_editors.h"
#include "tests/support/window_test.h"

namespace orvik {
namespace {

using namespace standin;

constexpr int kStraightGrid = 41003;
constexpr int kCoarsestNamedGrid = 41015;
constexpr int kCoarserGrid = 40210;

struct MidiEditorGrid : WindowTest {
    // The body runs after the member initialisers below, so the item and the window already exist
    // here.
    MidiEditorGrid() { OpenEditorOn(first); }

    ~MidiEditorGrid() override { DestroyWindow(editor); }

    void OpenEditorOn(Item& item)
    {
        host.Get<MidiEditors>().active = editor;
        host.Get<MidiEditors>().take = item.takes.front()->Handle();
        host.commands.ClearLog();
    }

    const std::vector<int>& Commands() { return host.commands.Log(Section::MidiEditor); }

    /// The editor's zoom and grid, as the take keeps them.
    static void SetEditorView(Take& take, double pixelsPerSecond, double gridQuarters)
    {
        Lines& lines = take.Midi()->trailer;
        SetLine(lines, fmt::format("CFGEDITVIEW 0 {} 0 0 0 0 0 0", pixelsPerSecond));
        // The twelfth value is the grid, in quarter notes.
        SetLine(lines,
                fmt::format("CFGEDIT 1 1 0 0 0 0 1 1 1 1 1 {} -8 -8 0 0 0 0 0 0", gridQuarters));
    }

    Track& track = AddTrack(project());
    Item& first = AddMidiItem(track, 0, 2);
    Item& second = AddMidiItem(track, 4, 2);
    HWND editor = CreateWindowExW(0, L"STATIC", L"MIDI", WS_POPUP, 0, 0, 10, 10, MainWindow(),
                                  nullptr, nullptr, nullptr);
};

TEST_F(MidiEditorGrid, AGridIndexIsGivenOnceToEachEditorAndTake)
{
    SetMidiEditorGridIndex(17);
    // The named commands end at index 12 (41015 - 41003), so index 17 takes that one and then five
    // steps coarser.
    const std::vector<int> coarse{kCoarsestNamedGrid, kCoarserGrid, kCoarserGrid,
                                  kCoarserGrid,       kCoarserGrid, kCoarserGrid};
    EXPECT_EQ(Commands(), coarse);
    host.commands.ClearLog();
    SetMidiEditorGridIndex(17);
    EXPECT_TRUE(Commands().empty());

    OpenEditorOn(second);
    SetMidiEditorGridIndex(17);
    EXPECT_EQ(Commands(), coarse);

    // Without an editor nothing is applied, and so nothing is remembered.
    host.Get<MidiEditors>().active = nullptr;
    SetMidiEditorGridIndex(7);
    OpenEditorOn(second);
    SetMidiEditorGridIndex(7);
    EXPECT_EQ(Commands(), std::vector{kStraightGrid + 7});

    host.commands.ClearLog();
    SetMidiEditorGridIndex(3);
    // Below the named range it works the other way: index 5 (41008), then 40212 twice to reach 3.
    EXPECT_EQ(Commands(), (std::vector{41008, 40212, 40212}));
}

TEST_F(MidiEditorGrid, TheTakesGridLiesItsCodeAwayFromTheZoomsGrid)
{
    // At 105 pixels a second the 2 s measure gives the ratio 0.1, in the pair that ends at 1/8.
    Take& take = *first.takes.front();
    SetEditorView(take, 105, 0.125);
    take.extensionKeys = {{"QV_MidiGrid", "-2"}, {"QV_GridMode", "1"}};
    project().Changed();

    // The mode is sent first and gives 41004. The code -2 then takes the zoom's 1/8 down to 1/32,
    // which is index 7.
    ApplyTakeGridModeToMidiEditor();
    ApplyTakeGridToMidiEditor(1, true);
    EXPECT_EQ(Commands(), (std::vector{kStraightGrid + 1, kStraightGrid + 7}));

    // The editor's grid of 1/32 lies two halvings below the zoom's.
    StoreMidiEditorGridInTake();
    EXPECT_EQ(take.extensionKeys["QV_MidiGrid"], "-2");
    // 1/32 is a straight grid, so the stored mode goes from 1 to 0.
    EXPECT_EQ(take.extensionKeys["QV_GridMode"], "0");
    EXPECT_FALSE(MidiEditorGridChanged());
}

TEST_F(MidiEditorGrid, TheEditorsViewIsReadFromItsTake)
{
    SetEditorView(*first.takes.front(), 250.5, 0.75);
    project().Changed();
    const TakeEditorView view = ReadTakeEditorView(true);
    EXPECT_EQ(view.pixelsPerSecond, 250.5);
    EXPECT_EQ(view.gridQuarters, 0.75);
    EXPECT_EQ(GetTakeIndex(first.takes.front()->Handle()), 0);
    EXPECT_EQ(GetTakeIndex(nullptr), -1);
    // The end is the offset just past the line that closes the outer block: the nested block
    // closes at 8, the outer one at 10. An unclosed block gives -1.
    EXPECT_EQ(FindBlockEnd("<A\n<B\n>\n>\nrest", 0), 10);
    EXPECT_EQ(FindBlockEnd("<A\n", 0), -1);
}

} // namespace
} // namespace orvik
