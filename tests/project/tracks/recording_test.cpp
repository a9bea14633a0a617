/*
 * Checks what the extension does around a recording: deleting the last one, and muting or unmuting
 * tracks and outputs while it runs. The fixture arms two tracks and gives the first an older item
 * with a real file, which must outlive each deletion. Recordings go through the host's commands,
 * with ticks in between so that the extension can follow the transport. The options are set before
 * StartExtension where a test depends on them.
 */
#include "base/files.h"
#include "model/project/source.h"
#include "tests/support/dll_test.h"

namespace orvik {
namespace {

using standin::Track;

constexpr int kRecord = 1013;
constexpr int kStop = 1016;
constexpr int kPlay = 1007;
constexpr int kPlayOrStop = 40044;

class Recording : public standin::DllTest {
protected:
    void SetUp() override
    {
        vocals.recordArmed = guitar.recordArmed = 1;
        guide.muted = true;
        oldFile = standin::Utf8FromPath(WriteResourceFile("old take.wav", "audio"));
        WriteResourceFile("old take.wav.reapeaks", "peaks");
        AddAudioItem(vocals, 0, 4, oldFile);
        project().Changed();
    }

    /// Through the host's commands, as the user would.
    void RecordFor(double seconds)
    {
        // The tick after the record command lets the extension do its work at the start, such as
        // unmuting the guide; the one after the stop lets it see the end.
        RunCommand(kRecord);
        Tick();
        Wait(seconds);
        RunCommand(kStop);
        Tick();
    }

    std::vector<std::string> RecordedFiles()
    {
        std::vector<std::string> files;
        for (const Track* track : {&vocals, &guitar}) {
            for (const auto& item : track->items) {
                const std::string& file = item->takes.at(0)->source->file;
                // The old item is told apart by its path, so a copy of it is skipped as well.
                if (file != oldFile)
                    files.push_back(file);
            }
        }
        return files;
    }

    Track& vocals = AddTrack(project(), "Vocals");
    Track& guitar = AddTrack(project(), "Guitar");
    Track& guide = AddTrack(project(), "My Guide");
    std::string oldFile;
};

TEST_F(Recording, TheLastRecordingGoesWithItsFilesAndTheOldFileStays)
{
    StartExtension();
    RecordFor(2);
    const std::vector<std::string> recorded = RecordedFiles();
    ASSERT_EQ(recorded.size(), 2U);
    // A copy of an old item counts as recorded, but its file is still in use.
    AddAudioItem(vocals, 6, 1, oldFile);
    project().Changed();

    RunAction("ORVIK_DLRI");
    EXPECT_EQ(vocals.items.size(), 1U);
    EXPECT_TRUE(guitar.items.empty());
    for (const std::string& file : recorded) {
        EXPECT_FALSE(PathExists(file)) << file;
        EXPECT_FALSE(PathExists(file + ".reapeaks")) << file;
    }
    EXPECT_TRUE(PathExists(oldFile));
    EXPECT_TRUE(PathExists(oldFile + ".reapeaks"));
}

TEST_F(Recording, AfterAnUndoOnlyTheRecordedItemsGo)
{
    // Snapshots must be on before the first undo point, or Undo would have no items to bring back.
    project().undo.KeepSnapshots();
    StartExtension();
    for (const bool renewed : {false, true}) {
        SCOPED_TRACE(renewed ? "with new handles" : "with the same handles");
        // In the second pass an undo gives the items new handles, so remembered handles alone
        // cannot find the recording.
        project().undo.renewsItemHandles = renewed;
        RecordFor(1);
        project().undo.AddPoint("Recorded media");
        // These are copies of the paths, which are still needed once the items are gone.
        const std::vector<std::string> recorded = RecordedFiles();
        ASSERT_EQ(recorded.size(), 2U);
        vocals.name = renewed ? "Lead" : "Vocals 2";
        project().Changed();
        project().undo.AddPoint("Rename");
        // This undoes the rename and not the recording, so both recorded items are still in the
        // project.
        ASSERT_TRUE(project().undo.Undo());
        ASSERT_EQ(vocals.items.size(), 2U);

        RunAction("ORVIK_DLRI");
        ASSERT_EQ(vocals.items.size(), 1U);
        EXPECT_EQ(vocals.items[0]->takes.at(0)->source->file, oldFile);
        EXPECT_TRUE(guitar.items.empty());
        EXPECT_TRUE(PathExists(oldFile));
        for (const std::string& file : recorded)
            EXPECT_FALSE(PathExists(file)) << file;
    }
}

TEST_F(Recording, NothingGoesBeforeARecordingOrInAnotherProject)
{
    StartExtension();
    // Without a recording the action must not fall back on the item that is already there.
    RunAction("ORVIK_DLRI");
    EXPECT_EQ(vocals.items.size(), 1U);

    RecordFor(1);
    standin::Project& other = host.Projects().Add();
    AddAudioItem(AddTrack(other), 0, 1, oldFile);
    // The recording belongs to the first project, so the action must not touch the one now active.
    host.Projects().Activate(other);
    RunAction("ORVIK_DLRI");
    EXPECT_EQ(other.Tracks()[0]->items.size(), 1U);
}

TEST_F(Recording, TheOptionsComeBackWhenTheUserStops)
{
    // With this setting left alone, a tick switches projmaxlenuse on, which would hide whether the
    // stop restores the 0.
    host.extensionState.Set("Orvik_extension", "g_AutoLength", "0");
    host.config.Set("projmaxlenuse", 0);
    StartExtension();
    RunCommand(kRecord);
    Tick();
    EXPECT_FALSE(guide.muted);
    RunCommand(kStop);
    // No tick comes before this, so the options must be restored by the stop command itself.
    EXPECT_TRUE(guide.muted);
    EXPECT_EQ(host.config.Get("projmaxlenuse"), 0);
    EXPECT_FALSE(IsOn(kRecord));
}

TEST_F(Recording, AStopWithoutARecordingLeavesTheOptionsAlone)
{
    // If the stop restored options without a recording, it would mute this track.
    guide.muted = false;
    project().editCursor = 3;
    StartExtension();
    RunCommand(kStop);
    // A stop while nothing plays sends the cursor from 3 back to the start.
    EXPECT_EQ(project().editCursor, 0.0);
    RunCommand(kPlay);
    Tick();
    RunCommand(kStop);
    EXPECT_FALSE(guide.muted);
    EXPECT_FALSE(IsOn(kPlay));
}

TEST_F(Recording, PlayOrStopStartsPlaybackAndStopsARecordingAsItsOwnCommandsDo)
{
    StartExtension();
    RunCommand(kPlayOrStop);
    EXPECT_TRUE(IsOn(kPlay));
    RunCommand(kPlayOrStop);
    EXPECT_FALSE(IsOn(kPlay));

    RunCommand(kRecord);
    Tick();
    EXPECT_FALSE(guide.muted);
    RunCommand(kPlayOrStop);
    EXPECT_TRUE(guide.muted);
    EXPECT_FALSE(IsOn(kRecord));
    // The toggle is replaced by the separate commands and does not reach the host's log.
    EXPECT_THAT(host.commands.Log(), testing::Not(testing::Contains(kPlayOrStop)));
}

TEST_F(Recording, TheChosenHardwareOutputOfTheMasterIsMutedWhileRecording)
{
    host.extensionState.Set("Orvik_extension", "AutoMuteMasterHardware", "1");
    // The setting counts from 1, so "2" is the output at index 1.
    host.extensionState.Set("Orvik_extension", "AutoMuteMasterHardwareIndex", "2");
    AddHardwareOutput(project().Master());
    AddHardwareOutput(project().Master());
    StartExtension();
    RunCommand(kRecord);
    Tick();
    EXPECT_FALSE(project().Master().hardwareOutputs.at(0)->muted);
    EXPECT_TRUE(project().Master().hardwareOutputs.at(1)->muted);
    // This stop also throws the recording away, and it must still unmute the output.
    RunCommand(40668);
    EXPECT_FALSE(project().Master().hardwareOutputs.at(1)->muted);
    EXPECT_TRUE(guitar.items.empty());
}

TEST_F(Recording, StopAndDeleteWithoutARecordingIsTheHostsAlone)
{
    constexpr int kStopAndDelete = 40668;
    StartExtension();
    // Clears what start-up may have logged, so that the list below holds this one command.
    host.commands.ClearLog();
    RunCommand(kStopAndDelete);
    EXPECT_THAT(host.commands.Log(), testing::ElementsAre(kStopAndDelete));
}

} // namespace
} // namespace orvik
