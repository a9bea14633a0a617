#include "tests/support/dll_test.h"

namespace standin {
namespace {

constexpr int kPointsFollowItems = 40070;
constexpr int kPointsFollowAreas = 42459;
constexpr int kStackOverlaps = 40507;
constexpr int kTrimBehindAreas = 42421;
constexpr int kTrimBehindItems = 41117;
constexpr int kAllOverlapOptionsOff = 41120;
constexpr int kAllOverlapOptionsOn = 41121;

using LinkedTogglesTest = DllTest;

TEST_F(LinkedTogglesTest, StartUpSetsThemOnceNoBoxIsOpen)
{
    host.commands.SetToggle(kStackOverlaps, true);
    host.commands.SetToggle(kPointsFollowAreas, false);
    EnableWindow(MainWindow(), FALSE);
    StartExtension();
    EXPECT_TRUE(IsOn(kStackOverlaps));

    EnableWindow(MainWindow(), TRUE);
    Tick();
    EXPECT_FALSE(IsOn(kStackOverlaps));
    EXPECT_TRUE(IsOn(kPointsFollowAreas) && IsOn(kPointsFollowItems));
}

TEST_F(LinkedTogglesTest, EndInStepWhateverStateTheyWereIn)
{
    constexpr int kToggles[] = {kPointsFollowItems, kPointsFollowAreas, kStackOverlaps,
                                kTrimBehindAreas, kTrimBehindItems};
    StartExtension();
    for (const int command : kToggles) {
        for (int states = 0; states < 32; ++states) {
            for (int i = 0; i < 5; ++i)
                host.commands.SetToggle(kToggles[i], states >> i & 1);
            const bool wasOn = IsOn(command);
            RunCommand(command);

            SCOPED_TRACE(testing::Message() << command << " from " << states);
            EXPECT_NE(IsOn(command), wasOn);
            if (command == kPointsFollowItems || command == kPointsFollowAreas) {
                EXPECT_EQ(IsOn(kPointsFollowItems), IsOn(kPointsFollowAreas));
            } else {
                EXPECT_EQ(IsOn(kTrimBehindAreas), IsOn(kTrimBehindItems));
                EXPECT_NE(IsOn(kStackOverlaps), IsOn(kTrimBehindItems));
            }
        }
    }
}

TEST_F(LinkedTogglesTest, TheTrimCommandsSwitchAllThreeOffOrOn)
{
    constexpr int kOverlapToggles[] = {kStackOverlaps, kTrimBehindAreas, kTrimBehindItems};
    const std::pair<int, bool> cases[] = {{kAllOverlapOptionsOff, false},
                                          {kAllOverlapOptionsOn, true}};
    StartExtension();
    for (const auto& [command, on] : cases) {
        for (int states = 0; states < 8; ++states) {
            for (int i = 0; i < 3; ++i)
                host.commands.SetToggle(kOverlapToggles[i], states >> i & 1);
            RunCommand(command);
            for (const int toggle : kOverlapToggles)
                EXPECT_EQ(IsOn(toggle), on) << command << " from " << states << ": " << toggle;
        }
    }
}

TEST_F(LinkedTogglesTest, StackingBringsBackTheLanesOfTracksThatUseSeveral)
{
    Track& stacked = AddTrack(project());
    Track& flat = AddTrack(project());
    stacked.itemPlacement = item_placement::kFixedLanes;
    AddAudioItem(stacked, 0, 1);
    AddAudioItem(stacked, 0, 1).SetFixedLane(1);
    AddAudioItem(flat, 0, 1);
    StartExtension();
    host.commands.SetToggle(kStackOverlaps, true);

    RunCommand(kStackOverlaps);
    EXPECT_EQ(stacked.itemPlacement, item_placement::kNormal);
    RunCommand(kStackOverlaps);
    EXPECT_EQ(stacked.itemPlacement, item_placement::kFixedLanes);
    EXPECT_EQ(flat.itemPlacement, item_placement::kNormal);
}

} // namespace
} // namespace standin
