#include "arrange/custom_colors.h"
#include "arrange/razor_commands.h"
#include "base/ini_file.h"
#include "base/text.h"
#include "project/items/fixed_lanes.h"
#include "project/items/item_queries.h"
#include "project/tracks/track_roles.h"
#include "tests/support/host_test.h"

namespace orvik {
namespace {

using namespace standin;

struct RazorEdits : HostTest {
    Track& track = AddTrack(project());
};

TEST_F(RazorEdits, AnItemIsCutOutOfTheAreasOfItsTrack)
{
    // The area runs from 1 to 5. An item inside it leaves two pieces, one that covers it leaves
    // none, and one over an edge leaves the rest: 4 to 6 leaves 1 to 4. An item outside the area,
    // or one without length such as 2 to 2, changes nothing.
    const struct {
        double itemStart, itemEnd;
        std::vector<std::pair<double, double>> areas;
    } cases[] = {
        {2, 3, {{1, 2}, {3, 5}}}, {1, 5, {}},       {0, 6, {}},       {0, 2, {{2, 5}}},
        {4, 6, {{1, 4}}},         {6, 7, {{1, 5}}}, {2, 2, {{1, 5}}},
    };
    for (const auto& [itemStart, itemEnd, areas] : cases) {
        Envelope& envelope = AddEnvelope(track, "<VOLENV2", {{0.0}});
        AddRazorArea(envelope, 1, 5);
        Item& item = AddAudioItem(track, itemStart, itemEnd - itemStart);
        project().Changed();

        ExcludeItemFromRazorEdits(item.Handle());
        std::vector<std::pair<double, double>> left;
        for (const RazorArea& area : track.razorAreas) {
            // The pieces must still belong to the envelope, not turn into areas of the track
            // itself.
            EXPECT_EQ(area.envelope, GuidText(envelope.guid)) << itemStart;
            left.emplace_back(area.start, area.end);
        }
        EXPECT_EQ(left, areas) << itemStart << " " << itemEnd;

        // The track serves all the rows, so the areas and the item must go before the next one.
        // The envelopes stay, which is why the check above compares with the one added in this
        // row.
        track.razorAreas.clear();
        track.RemoveItem(item);
        project().Changed();
    }
}

TEST_F(RazorEdits, AnAddedAreaKeepsThoseBeforeIt)
{
    track.razorAreas = {{.start = 1, .end = 2, .top = 0.5, .bottom = 1}};
    project().Changed();
    AddRazorArea(track.Handle(), 3, 4, 0, 0.5);
    EXPECT_THAT(track.razorAreas,
                testing::ElementsAre(RazorArea{.start = 1, .end = 2, .top = 0.5, .bottom = 1},
                                     RazorArea{.start = 3, .end = 4, .top = 0, .bottom = 0.5}));

    // The host would round a number written in six decimals.
    AddRazorArea(track.Handle(), 1.0 / 3, 2.0 / 3, 0, 1);
    // The comparison has no tolerance, so 0.333333 in place of 1/3 would fail.
    EXPECT_EQ(track.razorAreas.back().start, 1.0 / 3);
}

TEST_F(RazorEdits, OverlapsMoveToTheNextLaneUnlessTheyOnlyCrossfade)
{
    // The items run from 0 to 2 and from 1.5 to 3.5, an overlap of 0.5. Fades of 0.5 cover it and
    // both items stay; fades of 0.4 leave 0.1 uncovered, so the later item moves.
    const struct {
        double fade;
        int laterLane;
    } cases[] = {{0.5, 0}, {0.4, 1}};
    for (const auto& [fade, laterLane] : cases) {
        Track& lanes = AddTrack(project());
        Item& earlier = AddAudioItem(lanes, 0, 2);
        Item& later = AddAudioItem(lanes, 1.5, 2);
        earlier.autoFadeOutLength = fade;
        later.autoFadeInLength = fade;
        project().Changed();
        // The result tells whether an item was moved.
        EXPECT_EQ(MoveOverlappingItemsToNextLaneOnTrack(lanes.Handle()), laterLane != 0);
        EXPECT_EQ(later.FixedLane(), laterLane) << fade;
        EXPECT_EQ(earlier.FixedLane(), 0);
    }
}

TEST_F(RazorEdits, AChainOfOverlapsSpreadsOverLanesAndALongItemIsSeenFromAfar)
{
    // Position and length of each item, and the lane that it ends on.
    const struct {
        // The first item lasts until 10, so those at 8 and 9.5 still overlap it although shorter
        // ones have ended in between; a comparison with the previous item alone would miss that.
        // Lane 1 is free again from 3, and from 9, so both go there. The item at 2.5 meets lanes 0
        // and 1 in use and takes lane 2.
        double position, length;
        int lane;
    } items[] = {{0, 10, 0}, {1, 2, 1}, {2.5, 1, 2}, {8, 1, 1}, {9.5, 1.5, 1}, {20, 1, 0}};
    for (const auto& item : items)
        AddAudioItem(track, item.position, item.length);
    project().Changed();

    EXPECT_TRUE(MoveOverlappingItemsToNextLaneOnTrack(track.Handle()));
    for (std::size_t i = 0; i < std::size(items); ++i)
        EXPECT_EQ(track.items[i]->FixedLane(), items[i].lane) << "item " << i;
}

TEST_F(RazorEdits, TrimmingASelectedItemSplitsItAroundOneThatEndsInside)
{
    Item& selected = AddAudioItem(track, 0, 10);
    AddAudioItem(track, 4, 2);
    selected.Select();
    // At double rate the right part's offset differs from its distance in project time: it starts
    // 6 after the old start, and 6 * 2 gives the 12 expected below.
    selected.takes.front()->playrate = 2;
    project().Changed();

    TrimSelectedItemOverlaps();
    // The selected item keeps 0 to 4, the other one keeps 4 to 6, and a new item holds 6 to 10.
    ASSERT_EQ(track.items.size(), 3u);
    EXPECT_EQ(selected.length, 4);
    const Item& right = *track.items.back();
    EXPECT_EQ(right.position, 6);
    EXPECT_EQ(right.length, 4);
    EXPECT_EQ(right.takes.front()->startOffset, 12);
}

} // namespace
} // namespace orvik

namespace orvik {
namespace {

using ItemQueries = RazorEdits;

TEST_F(ItemQueries, AnAreaMatchesAnItemOnlyWhenItLiesExactlyOverIt)
{
    Item& item = AddAudioItem(track, 1, 2);
    // The item runs from 1 to 3. A start that is 0.0005 off still counts as a match, while an end
    // that is 0.1 off, as below, does not.
    track.razorAreas = {{.start = 1.0005, .end = 3, .top = 0, .bottom = 1}};
    project().Changed();
    EXPECT_TRUE(ItemMatchesRazorArea(item.Handle()));
    track.razorAreas = {{.start = 1, .end = 2.9, .top = 0, .bottom = 1}};
    project().Changed();
    EXPECT_FALSE(ItemMatchesRazorArea(item.Handle()));
}

TEST_F(ItemQueries, AnOverlapGroupReachesThroughItsMembers)
{
    // The items run 0 to 2, 1.5 to 3.5 and 3 to 5, so the first and third meet only through the
    // second.
    Item& first = AddAudioItem(track, 0, 2);
    AddAudioItem(track, 1.5, 2);
    AddAudioItem(track, 3, 2);
    Item& apart = AddAudioItem(track, 10, 1);
    project().Changed();
    EXPECT_TRUE(GetOverlapGroupTop(first.Handle()).overlaps);
    EXPECT_FALSE(GetOverlapGroupTop(apart.Handle()).overlaps);
}

} // namespace
} // namespace orvik

namespace orvik {
namespace {

using CustomColors = standin::HostTest;

TEST_F(CustomColors, ThePaletteGoesToTheHostsIniFileAndBack)
{
    g_TrackRolePalette.fill(0x123456);
    // One entry differs from the rest, so a changed order would show.
    g_TrackRolePalette[15] = 0xABCDEF;
    SaveCustomColors();
    const auto saved = g_TrackRolePalette;
    // The palette is cleared so that the values can only come back from the file.
    g_TrackRolePalette.fill(0);
    LoadCustomColors();
    EXPECT_EQ(g_TrackRolePalette, saved);

    // Four hex digits are far too few for the palette, so loading must leave the colours as they
    // are.
    WriteIniValue(TextOrEmpty(reaper::get_ini_file()), "REAPER", "custcolors", "00FF");
    LoadCustomColors();
    EXPECT_EQ(g_TrackRolePalette, saved);
}

} // namespace
} // namespace orvik
