/*
 * These tests run the extension's razor area commands, and its handling of item selection, against
 * a simulated host project. Most follow one path: build tracks, items and areas, call Changed() to
 * announce the edit, run an action or host command or let ticks pass, then read the project back.
 * Results that arrive on idle ticks need Tick() before the checks. The host's command log and undo
 * list show what ran besides the visible result.
 */
#include "model/project/editing.h"
#include "model/project_files.h"
#include "tests/support/dll_test.h"

#include <functional>
#include <ranges>
#include <vector>

namespace standin {
namespace {

constexpr int kDuplicateItems = 41295;
constexpr int kAutoCrossfades = 40041;
constexpr int kOverlappingItemsInLanes = 40507;
constexpr int kRenderProject = 40015;

// The tracks are member initialisers, so they exist before the constructor body starts the
// extension. A test that must prepare something before the start uses DllTest directly instead.
struct RazorCommandsTest : DllTest {
    RazorCommandsTest() { StartExtension(); }

    std::vector<Item*> SelectedItems() { return project().SelectedItems(); }

    Track& first = AddTrack(project());
    Track& second = AddTrack(project());
    Track& third = AddTrack(project());
};

TEST_F(RazorCommandsTest, TimeSelectionAndAllTracksSpanEveryArea)
{
    // Neither track gives the answer alone: the earliest start, 1, comes from the third track and
    // the latest end, 4, from the first.
    AddRazorArea(first, 2, 4);
    AddRazorArea(third, 1, 3);
    project().Changed();
    RunAction("ORVIK_TS_TO_RE");
    EXPECT_EQ(project().timeSelection.start, 1);
    EXPECT_EQ(project().timeSelection.end, 4);

    RunAction("ORVIK_RE_TO_ALL_TR");
    const RazorArea spanning{.start = 1, .end = 4};
    // The spanning area is added after the track's own one and not merged with it, though the two
    // overlap.
    EXPECT_THAT(first.razorAreas, testing::ElementsAre(RazorArea{.start = 2, .end = 4}, spanning));
    EXPECT_THAT(second.razorAreas, testing::ElementsAre(spanning));
    EXPECT_THAT(third.razorAreas, testing::ElementsAre(RazorArea{.start = 1, .end = 3}, spanning));
}

TEST_F(RazorCommandsTest, SelectingTheItemsInTheAreasAddsThemToTheSelection)
{
    // This item runs from 2 to 4 and the area from 1.5 to 3, so partial cover is enough to select
    // it.
    Item& inside = AddAudioItem(first, 2, 2);
    Item& outside = AddAudioItem(second, 6, 1);
    Item& selectedBefore = AddAudioItem(third, 0, 1);
    selectedBefore.Select();
    AddRazorArea(first, 1.5, 3);
    project().Changed();

    RunAction("ORVIK_SEL_ITEMS_IN_RE");
    EXPECT_TRUE(inside.selected);
    EXPECT_FALSE(outside.selected);
    EXPECT_TRUE(selectedBefore.selected);
}

TEST_F(RazorCommandsTest, RenderingAndTheArrangeMenuTakeTheTimeSelectionFromTheAreas)
{
    AddRazorArea(first, 2, 4);
    AddRazorArea(third, 1, 3);
    project().Changed();
    const Rect view = host.layout.ClientBounds();
    const std::function<void()> triggers[] = {
        [&] { host.commands.Run(kRenderProject); },
        [&] {
            Click({view.x + 10, view.Bottom() - 10}, MouseButton::Right);
        },
    };
    for (const auto& trigger : triggers) {
        // Reset on each pass, so the second trigger can't pass on the time selection that the
        // first one left.
        project().timeSelection = {7, 8};
        trigger();
        EXPECT_EQ(project().timeSelection.start, 1);
        EXPECT_EQ(project().timeSelection.end, 4);
    }
    EXPECT_THAT(host.commands.Log(), testing::Contains(kRenderProject)) << "the host renders too";
    EXPECT_EQ(menus().Shown().size(), 1U);
}

TEST_F(RazorCommandsTest, WithoutAreasTheCommandsChangeNothing)
{
    project().timeSelection = {5, 6};
    RunAction("ORVIK_TS_TO_RE");
    RunAction("ORVIK_RE_TO_ALL_TR");
    EXPECT_EQ(project().timeSelection.start, 5);
    for (const auto& track : project().Tracks())
        EXPECT_TRUE(track->razorAreas.empty());
}

TEST_F(RazorCommandsTest, ItemsInsideANewAreaAreSelectedOnceTheMouseIsFree)
{
    Item& inside = AddAudioItem(first, 2, 2);
    // Ends at 1.5, exactly where the area begins: touching the edge doesn't count as being inside.
    Item& before = AddAudioItem(first, 0, 1.5);
    Tick();
    AddRazorArea(first, 1.5, 3);
    project().Changed();
    // The selection follows on ticks, not within Changed().
    Tick(2);
    EXPECT_TRUE(inside.selected);
    EXPECT_FALSE(before.selected);
    // The cursor goes to the start of the area, 1.5, not to that of the selected item, 2.
    EXPECT_EQ(project().editCursor, 1.5);
}

using RazorCursorSetting = DllTest;

TEST_F(RazorCursorSetting, TheEditCursorStaysWhenItIsOff)
{
    // Stored before the extension starts, which is why this test doesn't use the fixture that
    // starts it on construction.
    host.extensionState.Set("Orvik_extension", "g_MCursToStart", "0");
    StartExtension();
    AddRazorArea(AddTrack(project()), 1.5, 3);
    project().Changed();
    Tick(2);
    EXPECT_EQ(project().editCursor, 0);
}

TEST_F(RazorCommandsTest, DuplicatingLeavesOnlyTheCopiesSelected)
{
    host.commands.SetToggle(kAutoCrossfades, true);
    Item& original = AddAudioItem(first, 0, 1);
    Item& other = AddAudioItem(second, 0, 1);
    original.Select();
    other.Select();
    project().Changed();
    RunCommand(kDuplicateItems);
    const auto selected = SelectedItems();
    ASSERT_EQ(selected.size(), 2u);
    EXPECT_THAT(selected, testing::Not(testing::Contains(&original)));
    EXPECT_THAT(selected, testing::Not(testing::Contains(&other)));
    EXPECT_TRUE(IsOn(kAutoCrossfades));
    EXPECT_THAT(project().undo.Descriptions(), testing::ElementsAre("Duplicate items"));

    // SelectedItems() returns a vector by value, so deselecting doesn't disturb the list being
    // walked.
    for (Item* item : SelectedItems())
        item->Select(false);
    project().Changed();
    RunCommand(kDuplicateItems);
    EXPECT_TRUE(SelectedItems().empty());
}

TEST_F(RazorCommandsTest, PastingTurnsCrossfadesOffForItsLengthAndLeavesTheCopySelected)
{
    constexpr int kCopyItems = 40698;
    constexpr int kPaste = 42398;
    constexpr int kTrimBehindItems = 40930;
    host.commands.SetToggle(kAutoCrossfades, true);
    Item& original = AddAudioItem(first, 0, 1);
    original.Select();
    RunCommand(kCopyItems);
    project().editCursor = 5;
    // Leaves only what the paste runs in the log, which is compared as a whole.
    host.commands.ClearLog();

    RunCommand(kPaste);
    // The order matters: the toggle goes off first, the paste and the trim both run without
    // crossfades, and the second toggle restores the setting.
    EXPECT_THAT(host.commands.Log(),
                testing::ElementsAre(kAutoCrossfades, kPaste, kTrimBehindItems, kAutoCrossfades));
    const auto selected = SelectedItems();
    ASSERT_EQ(selected.size(), 1u);
    EXPECT_NE(selected.front(), &original);
    EXPECT_TRUE(IsOn(kAutoCrossfades));
}

TEST_F(RazorCommandsTest, WithOverlappingItemsInLanesASelectionSurvives)
{
    host.commands.SetToggle(kOverlappingItemsInLanes, true);
    Item& item = AddAudioItem(first, 0, 1);
    AddAudioItem(first, 2, 1);
    Tick();
    item.Select();
    project().Changed();
    Tick(3);
    EXPECT_TRUE(item.selected);
}

TEST_F(RazorCommandsTest, ASelectionThatStaysWritesNothingOnIdleTicks)
{
    for (Track* track : {&first, &second, &third}) {
        for (int item = 0; item < 5; ++item)
            AddAudioItem(*track, item * 3.0, 2.0);
    }
    // Listed by track and then by position, because the final check compares the order too.
    const std::vector<std::vector<Item*>> selections = {
        {first.items[1].get()},
        {first.items[0].get(), first.items[3].get(), second.items[2].get(), third.items[4].get()},
    };
    for (const std::vector<Item*>& selection : selections) {
        SelectAllItems(project(), false);
        // Areas from the previous round would otherwise carry over into this one.
        for (Track* track : {&first, &second, &third})
            track->razorAreas.clear();
        for (Item* item : selection)
            item->Select();
        project().Changed();
        // Lets the reaction to the new selection finish before the count is taken; the hundred
        // ticks after it must add nothing.
        Tick(5);
        const int changes = project().StateChangeCount();

        Tick(100);

        EXPECT_EQ(project().StateChangeCount(), changes);
        EXPECT_EQ(SelectedItems(), selection);
    }
}

using ProjectOpening = DllTest;

TEST_F(ProjectOpening, KeepsItsItemSelection)
{
    StartExtension();
    for (int track = 0; track < 10; ++track) {
        Track& added = AddTrack(project());
        // Of the indexes 0 to 19, those with remainder 2 after division by 7 are 2, 9 and 16.
        for (int item = 0; item < 20; ++item)
            AddAudioItem(added, item * 3.0, 2.0).Select(item % 7 == 2);
    }
    ASSERT_TRUE(OpenProjectText(host, SavedProjectText(host)));
    Tick(10);

    // Reads the tracks afresh and compares by index, since the project was rebuilt from its saved
    // text.
    for (const auto& track : project().Tracks()) {
        std::vector<int> selected;
        for (std::size_t index = 0; index < track->items.size(); ++index) {
            if (track->items[index]->selected)
                selected.push_back(static_cast<int>(index));
        }
        EXPECT_THAT(selected, testing::ElementsAre(2, 9, 16));
    }
}

} // namespace
} // namespace standin
