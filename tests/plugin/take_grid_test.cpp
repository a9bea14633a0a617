/*
 * Checks how MIDI takes open in the inline editor keep a grid of their own in two extension keys
 * and lend it to the project. The fixture starts the extension with two such takes and an audio
 * item. SelectOnly then moves the selection between them and ticks, and the tests compare the
 * project grid or the takes' keys. The triplet toggle at the end is tested on the plain fixture,
 * by setting grids and reading the toggle back.
 */
#include "model/project/source.h"
#include "tests/support/dll_test.h"

namespace standin {
namespace {

constexpr const char* kCodeKey = "QV_MidiGrid";
constexpr const char* kTypeKey = "QV_GridMode";

struct TakeGridTest : DllTest {
    TakeGridTest()
    {
        StartExtension();
        for (Item* item : {&first, &second})
            item->takes.front()->source->inlineEditorOpen = true;
        project().Changed();
    }

    // The setting counts in quarter notes, so a stored 0.5 comes out as 0.125, an eighth.
    double GridInWholeNotes() { return host.config.Get<double>("projgriddiv") / 4.0; }

    void SelectOnly(Item* item)
    {
        for (Item* each : {&first, &second, &audio})
            each->Select(each == item);
        project().Changed();
        Tick();
    }

    // Declared before the items because members are initialised in this order, and all four exist
    // before the constructor's body starts the extension.
    Track& track = AddTrack(project());
    Item& first = AddMidiItem(track, 0, 2);
    Item& second = AddMidiItem(track, 4, 2);
    Item& audio = AddAudioItem(track, 8, 2);
};

// At the stand-in's 100 pixels a second a measure is 200 pixels wide, and the grid 1/8.
TEST_F(TakeGridTest, AnInlineEditedTakeLendsItsGridToTheProjectWhileItIsSelected)
{
    first.takes.front()->extensionKeys = {{kCodeKey, "-1"}, {kTypeKey, "1"}};
    second.takes.front()->extensionKeys = {{kCodeKey, "7"}, {kTypeKey, "0"}};
    Tick();
    const double ownGrid = 1.0 / 8;

    SelectOnly(&first);
    // 1/24 is two thirds of 1/16, the triplet of half the project's own 1/8.
    EXPECT_DOUBLE_EQ(GridInWholeNotes(), 1.0 / 24);
    SelectOnly(&second);
    EXPECT_DOUBLE_EQ(GridInWholeNotes(), 1.0 / 2);
    EXPECT_EQ(second.takes.front()->extensionKeys[kCodeKey], "7");
    SelectOnly(&audio);
    EXPECT_DOUBLE_EQ(GridInWholeNotes(), ownGrid);

    // The keys stay on the take, so a return to the project's grid here is due to the closed
    // editor alone.
    first.takes.front()->source->inlineEditorOpen = false;
    SelectOnly(&first);
    EXPECT_DOUBLE_EQ(GridInWholeNotes(), ownGrid);
}

TEST_F(TakeGridTest, TheTakeKeepsTheGridThatIsInForceWhenItChanges)
{
    SelectOnly(&second);
    // Selecting a take must not write keys to it; it takes a change of the grid to do that.
    EXPECT_TRUE(second.takes.front()->extensionKeys.empty());
    reaper::SetProjectGrid(nullptr, 1.0 / 4);
    Tick();
    EXPECT_EQ(second.takes.front()->extensionKeys[kCodeKey], "0");
    EXPECT_EQ(second.takes.front()->extensionKeys[kTypeKey], "0");
    EXPECT_TRUE(first.takes.front()->extensionKeys.empty());
}

TEST_F(TakeGridTest, HalvingAndDoublingStopAtTheirLimitsWhileTheGridAdapts)
{
    SelectOnly(&second);
    for (int i = 0; i < 3; ++i)
        RunCommand(40783);
    // The take ends up with -2 although three halvings ran, and the 1/4 set here is not what it
    // keeps.
    reaper::SetProjectGrid(nullptr, 1.0 / 4);
    Tick();
    EXPECT_EQ(second.takes.front()->extensionKeys[kCodeKey], "-2");
    for (int i = 0; i < 5; ++i)
        RunCommand(40786);
    EXPECT_DOUBLE_EQ(GridInWholeNotes(), 1.0 / 4);
    reaper::SetProjectGrid(nullptr, 1.0 / 8);
    Tick();
    EXPECT_EQ(second.takes.front()->extensionKeys[kCodeKey], "2");
}

using TripletGridTest = DllTest;

TEST_F(TripletGridTest, TheToggleFollowsTheTypeThatTheGridStepFinds)
{
    StartExtension();
    EXPECT_FALSE(IsOn("ORVIK_TRIPLET_GRID_TOGGLE"));

    RunAction("ORVIK_TRIPLET_GRID_TOGGLE");
    EXPECT_TRUE(IsOn("ORVIK_TRIPLET_GRID_TOGGLE"));
    // Both are straight divisions, so the toggle has to outlast the values set here.
    for (const double grid : {1.0 / 4, 1.0 / 8}) {
        reaper::SetProjectGrid(nullptr, grid);
        Tick();
        EXPECT_TRUE(IsOn("ORVIK_TRIPLET_GRID_TOGGLE"));
    }

    RunAction("ORVIK_TRIPLET_GRID_TOGGLE");
    reaper::SetProjectGrid(nullptr, 1.0 / 4);
    Tick();
    EXPECT_FALSE(IsOn("ORVIK_TRIPLET_GRID_TOGGLE"));
}

} // namespace
} // namespace standin
