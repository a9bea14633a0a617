/*
 * Checks that the extension keeps two groups of host toggles in step: the two point-following
 * options are equal, and the two trim options are equal to each other and opposite to stacking.
 * Start-up brings about such a state unless a project with fixed lanes has been opened. The tests
 * put toggles into raw states with SetToggle, run the commands with RunCommand and read the
 * outcome with IsOn.
 */
#include "model/project/project_text.h"
#include "model/project_files.h"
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
    // A disabled main window is how an open modal box looks from outside, so the toggles must stay
    // untouched until it is enabled.
    EnableWindow(MainWindow(), FALSE);
    StartExtension();
    EXPECT_TRUE(IsOn(kStackOverlaps));

    EnableWindow(MainWindow(), TRUE);
    Tick();
    EXPECT_FALSE(IsOn(kStackOverlaps));
    EXPECT_TRUE(IsOn(kTrimBehindAreas) && IsOn(kTrimBehindItems));
    EXPECT_TRUE(IsOn(kPointsFollowAreas) && IsOn(kPointsFollowItems));
}

TEST_F(LinkedTogglesTest, AProjectWithFixedLanesKeepsThemWhicheverWayStartUpGoes)
{
    // Tells when the project is opened: before start-up has finished, the same with the main
    // window disabled, or afterwards.
    enum class Order { LoadedFirst, LoadedBeforeASlowFirstPaint, OpenedAfterStartUp };
    const struct {
        const char* what;
        Order order;
        bool stackedBefore;
    } cases[] = {
        {"restored or opened from the command line", Order::LoadedFirst, false},
        {"the same with the option left on", Order::LoadedFirst, true},
        {"loaded while a box holds the main window", Order::LoadedBeforeASlowFirstPaint, false},
        {"opened once the host is up", Order::OpenedAfterStartUp, true},
    };
    // Taken before any track exists, so that each case can start from an empty project.
    const std::string empty = ProjectText(project());
    Track& lanes = AddTrack(project(), "Lanes");
    Track& flat = AddTrack(project(), "Flat");
    lanes.itemPlacement = item_placement::kFixedLanes;
    AddAudioItem(lanes, 0, 1);
    // The second lane makes this a track that really uses several.
    AddAudioItem(lanes, 0, 1).SetFixedLane(1);
    AddAudioItem(flat, 0, 1);
    project().Changed();
    const std::string text = ProjectText(project());

    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(OpenProjectText(host, empty));
        host.commands.SetToggle(kStackOverlaps, c.stackedBefore);
        if (c.order == Order::OpenedAfterStartUp) {
            StartExtension();
            ASSERT_TRUE(OpenProjectText(host, text));
        } else {
            // Loaded without a tick, so the project arrives before start-up can settle the
            // toggles.
            ASSERT_EQ(LoadExtension(), 1);
            if (c.order == Order::LoadedBeforeASlowFirstPaint)
                EnableWindow(MainWindow(), FALSE);
            ASSERT_TRUE(OpenProjectText(host, text));
            // These ticks pass while the slow case's window is still disabled; the ones after the
            // branch follow its release.
            Tick(Host::kSettlingTicks);
            EnableWindow(MainWindow(), TRUE);
        }
        Tick(Host::kSettlingTicks);

        const Project& opened = host.ActiveProject();
        ASSERT_EQ(opened.TrackCount(), 2);
        EXPECT_EQ(opened.TrackAt(0)->itemPlacement, item_placement::kFixedLanes);
        EXPECT_EQ(opened.TrackAt(1)->itemPlacement, item_placement::kNormal);
        EXPECT_TRUE(IsOn(kStackOverlaps)) << "the open project's choice stands";
        EXPECT_FALSE(IsOn(kTrimBehindAreas) || IsOn(kTrimBehindItems));
        // The next case needs a fresh load, since start-up is what it tests.
        UnloadExtension();
    }
}

TEST_F(LinkedTogglesTest, EndInStepWhateverStateTheyWereIn)
{
    constexpr int kToggles[] = {kPointsFollowItems, kPointsFollowAreas, kStackOverlaps,
                                kTrimBehindAreas, kTrimBehindItems};
    StartExtension();
    for (const int command : kToggles) {
        // Covers all 2^5 combinations, with bit i for toggle i: 5 is 00101 and sets
        // kPointsFollowItems and kStackOverlaps.
        for (int states = 0; states < 32; ++states) {
            for (int i = 0; i < 5; ++i)
                host.commands.SetToggle(kToggles[i], states >> i & 1);
            // The command has to flip its own toggle even from a mix that the extension would not
            // leave behind, so its earlier state is the yardstick.
            const bool wasOn = IsOn(command);
            RunCommand(command);

            SCOPED_TRACE(testing::Message() << command << " from " << states);
            EXPECT_NE(IsOn(command), wasOn);
            if (command == kPointsFollowItems || command == kPointsFollowAreas) {
                EXPECT_EQ(IsOn(kPointsFollowItems), IsOn(kPointsFollowAreas));
            } else {
                EXPECT_EQ(IsOn(kTrimBehindAreas), IsOn(kTrimBehindItems));
                // Trimming and stacking exclude each other, so exactly one of them is on.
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
        // Bits again, over three toggles: 6 is 110 and sets both trim options without stacking.
        // These commands lead to a fixed state, not to a flip.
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

    // The first run switches stacking off and flattens the track; the second switches it on and
    // restores lanes only where items occupy more than one.
    RunCommand(kStackOverlaps);
    EXPECT_EQ(stacked.itemPlacement, item_placement::kNormal);
    RunCommand(kStackOverlaps);
    EXPECT_EQ(stacked.itemPlacement, item_placement::kFixedLanes);
    EXPECT_EQ(flat.itemPlacement, item_placement::kNormal);
}

} // namespace
} // namespace standin
