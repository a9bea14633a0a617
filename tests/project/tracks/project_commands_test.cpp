/*
 * Checks project-wide commands and periodic work through the started extension. Tests set up
 * tracks and items first, start the extension, then run an action, a tick or a track list notice
 * and look at the resulting model, config or extension state. The JSON format is also checked by
 * itself for the empty list.
 */
#include "project/tracks/lyrics_export.h"
#include "tests/support/dll_test.h"

namespace orvik {
namespace {

using standin::Track;

using ProjectCommands = standin::DllTest;

TEST_F(ProjectCommands, ArmedTracksSwitchTheirSolo)
{
    Track& soloed = AddTrack(project());
    Track& quiet = AddTrack(project());
    Track& armedOtherwise = AddTrack(project());
    // A record arm of 1 takes part; the value 2 given to the third track does not. A solo of 2
    // goes to 0, and 0 goes to 1.
    soloed.recordArmed = quiet.recordArmed = 1;
    soloed.solo = 2;
    armedOtherwise.recordArmed = 2;
    project().Changed();
    StartExtension();

    RunAction("ORVIK_SAT");
    EXPECT_EQ(soloed.solo, 0);
    EXPECT_EQ(quiet.solo, 1);
    EXPECT_EQ(armedOtherwise.solo, 0);
}

TEST_F(ProjectCommands, TheLengthLimitStaysAboveTheContent)
{
    Track& track = AddTrack(project());
    AddAudioItem(track, 0, 30);
    StartExtension();
    Tick();
    // The content ends at 30 s and the limit is 120. Once it ends at 200 s, the limit is 210, ten
    // seconds beyond.
    EXPECT_EQ(host.config.Get<double>("projmaxlen"), 120.0);
    EXPECT_EQ(host.config.Get<int>("projmaxlenuse"), 1);

    AddAudioItem(track, 100, 100);
    project().Changed();
    Tick();
    EXPECT_EQ(host.config.Get<double>("projmaxlen"), 210.0);
}

TEST_F(ProjectCommands, EachTrackSendsOnceAndSilentlyToTheMarkedOnes)
{
    Track& first = AddTrack(project(), "First");
    Track& reverb = AddTrack(project(), "Reverb");
    Track& delay = AddTrack(project(), "Delay");
    reverb.extensionKeys["ISND"] = "1";
    // Whatever value the key has, its presence marks the track.
    delay.extensionKeys["ISND"] = "whatever";
    AddSend(first, delay);
    StartExtension();

    // The second notice must find the sends already there and add none.
    project().NotifyTrackList();
    project().NotifyTrackList();
    ASSERT_EQ(reverb.receives.size(), 1U);
    EXPECT_EQ(reverb.receives[0]->source, &first);
    // The new send starts at volume 0, while the existing one to the other marked track keeps its
    // 1.0. Marked tracks do not send to each other.
    EXPECT_EQ(reverb.receives[0]->volume, 0.0);
    EXPECT_EQ(reverb.receives[0]->mode, 0);
    EXPECT_EQ(delay.receives.size(), 1U);
    EXPECT_DOUBLE_EQ(delay.receives[0]->volume, 1.0);
}

TEST_F(ProjectCommands, LyricsArePublishedAsJson)
{
    // The track is found by part of its name, whatever the case. The item without notes is left
    // out, and the line break becomes <br>.
    Track& lyrics = AddTrack(project(), "My LYRICS backup");
    AddEmptyItem(lyrics, 1.5, 2).notes = "Say \"hi\"\r\nto Zoë\\";
    AddEmptyItem(lyrics, 4, 1.25);
    AddEmptyItem(lyrics, 6, 0.5).notes = "tab\there";
    StartExtension();

    RunAction("ORVIK_SNDTW");
    EXPECT_EQ(host.extensionState.Get("Orvik_Lyrics", "json"),
              "{ \"entry\": [\n{\n  \"pos_start\": 1.5,\n  \"pos_end\": 3.5,\n"
              "  \"text\": \"Say \\\"hi\\\"<br>to Zoë\\\\\"\n},\n{\n  \"pos_start\": 6,\n"
              "  \"pos_end\": 6.5,\n  \"text\": \"tab\\there\"\n}]\n}");
    EXPECT_EQ(host.extensionState.Get("Orvik_Lyrics", "need_refresh"), "true");

    // With no matching track left, the old JSON must be removed rather than stay published.
    lyrics.SetName("Lyric");
    RunAction("ORVIK_SNDTW");
    EXPECT_EQ(host.extensionState.Find("Orvik_Lyrics", "json"), nullptr);
}

TEST(LyricsJson, AnEmptyListIsAnEmptyArray)
{
    EXPECT_EQ(FormatLyricsJson({}), "{ \"entry\": []\n}");
}

TEST_F(ProjectCommands, MinimizingPutsSeveralLanesOnFixedLanesAndExpandingBack)
{
    Track& stacked = AddTrack(project());
    AddAudioItem(stacked, 0, 2);
    // The two items overlap in time and lie on different lanes, which is what calls for fixed
    // lanes.
    AddAudioItem(stacked, 1, 2).SetFixedLane(1);
    Track& hidden = AddTrack(project());
    AddAudioItem(hidden, 0, 2);
    AddAudioItem(hidden, 1, 2).SetFixedLane(1);
    hidden.shownInPanel = false;
    for (Track* track : {&stacked, &hidden, &project().Master()})
        track->Select();
    StartExtension();

    RunAction("ORVIK_MNTRS");
    EXPECT_EQ(stacked.itemPlacement, standin::item_placement::kFixedLanes);
    // The hidden track is made as low as the others, but its lanes are left as they were.
    EXPECT_EQ(hidden.itemPlacement, standin::item_placement::kNormal);
    EXPECT_EQ(stacked.heightOverride, 1);
    EXPECT_EQ(hidden.heightOverride, 1);
    EXPECT_EQ(project().Master().heightOverride, 1);

    RunAction("ORVIK_EXTRS");
    EXPECT_EQ(stacked.itemPlacement, standin::item_placement::kNormal);
    EXPECT_EQ(stacked.heightOverride, 0);
}

} // namespace
} // namespace orvik
