/*
 * Checks the deletion of selected takes together with their media files. The fixture writes real
 * files, puts them in takes of selected items and queues the answers to the message boxes before
 * the deletion runs. Some tests go through the registered action, which needs the extension
 * started; others call DeleteTakesAndMedia directly and look at its result. The shown boxes pile
 * up during a test, so their indices count from its start.
 */
#include "project/items/media_deletion.h"

#include "base/files.h"
#include "tests/support/dll_test.h"

#include <fstream>

namespace orvik {
namespace {

using standin::Button;
using standin::Item;
using testing::StartsWith;

class MediaDeletion : public standin::DllTest {
protected:
    /// Without it, start-up offers to restart the host to dock the browser panel, in a box of its
    /// own.
    MediaDeletion()
    {
        standin::IniFile ini{host.resources.IniPath()};
        ini.Set("REAPER", "dockermode1", "1");
        ini.Save(host.resources.IniPath());
    }

    /// With its peaks.
    std::string MakeFile(const std::string& name)
    {
        WriteResourceFile(name + ".reapeaks", "peaks");
        return standin::Utf8FromPath(WriteResourceFile(name, "audio"));
    }

    Item& AddSelectedItem(const std::vector<std::string>& files)
    {
        // The position is the number of items so far, which keeps these one-second items from
        // overlapping.
        Item& item = AddEmptyItem(track, static_cast<double>(track.items.size()), 1);
        // The right side of the assignment is evaluated first, so the names count from zero: the
        // first file is in "take 0", the second in "take 1".
        for (const std::string& file : files)
            AddAudioTake(item, file).name = "take " + std::to_string(item.takes.size());
        item.Select();
        return item;
    }

    void Delete(Button answer)
    {
        // The answer must be queued before the action runs, since the box opens inside it.
        host.boxes.Answer(answer);
        RunAction("ORVIK_DEL_IT_MED");
    }

    const std::string& BoxText(std::size_t index) { return host.boxes.Shown().at(index).text; }

    standin::Track& track = AddTrack(project());
};

TEST_F(MediaDeletion, ASharedFileIsAskedAboutOnceAndGoesWithItsPeaks)
{
    const std::string file = MakeFile("Größe 音.wav");
    AddSelectedItem({file});
    AddSelectedItem({file, file, file});
    AddAudioItem(track, 5, 1, MakeFile("other.wav"));
    StartExtension();

    Delete(Button::Cancel);
    // Four takes use the file, yet it counts as one. The file of the unselected item is not
    // listed.
    EXPECT_EQ(BoxText(0),
              "Delete 1 file(s)?\n\n• " + file + "\n\nFiles will be moved to Recycle Bin.");
    EXPECT_EQ(track.items.size(), 3U);
    EXPECT_TRUE(FileExists(file));

    Delete(Button::Ok);
    EXPECT_EQ(host.boxes.Shown().size(), 2U);
    EXPECT_EQ(track.items.size(), 1U);
    EXPECT_FALSE(FileExists(file));
    EXPECT_FALSE(FileExists(file + ".reapeaks"));
    // No undo point is added for the deletion.
    EXPECT_TRUE(project().undo.Descriptions().empty());
}

TEST_F(MediaDeletion, AnItemThatCannotBeChangedKeepsItsFiles)
{
    const std::vector files{MakeFile("a.wav"), MakeFile("b.wav"), MakeFile("c.wav")};
    AddSelectedItem(files);
    StartExtension();
    // Recording is what keeps the item from being changed. The files must then stay too, or the
    // remaining takes would lose their media.
    host.transport.Record();

    Delete(Button::Ok);

    EXPECT_THAT(BoxText(1), StartsWith("Failed to delete one or more files."));
    EXPECT_EQ(track.items.at(0)->takes.size(), 3U);
    EXPECT_THAT(files, testing::Each(testing::Truly(FileExists)));
}

TEST_F(MediaDeletion, ProjectsAndFoldersStayAndALockedFileIsReported)
{
    const std::string nested = MakeFile("nested.RPP");
    AddSelectedItem({nested});
    AddMidiItem(track, 3, 1).Select();
    // Neither a project file nor a MIDI take offers a file to delete, so no box appears and the
    // call still succeeds.
    EXPECT_TRUE(DeleteTakesAndMedia(TakeScope::AllTakes, Confirmation::AllAtOnce));
    EXPECT_TRUE(host.boxes.Shown().empty());
    EXPECT_TRUE(FileExists(nested));

    const auto inFolder = WriteResourceFile("folder/a.wav", "audio");
    AddSelectedItem({standin::Utf8FromPath(inFolder.parent_path())});
    host.boxes.Answer(Button::Ok);
    EXPECT_TRUE(DeleteTakesAndMedia(TakeScope::AllTakes, Confirmation::AllAtOnce));
    EXPECT_TRUE(exists(inFolder));

    // The open stream keeps Windows from moving the file away, so it has to live until the call
    // below is over.
    const std::ifstream lock{inFolder};
    AddSelectedItem({standin::Utf8FromPath(inFolder)});
    host.boxes.Answer(Button::Ok);
    EXPECT_FALSE(DeleteTakesAndMedia(TakeScope::AllTakes, Confirmation::AllAtOnce));
    // The item goes even though its file could not, and the false result tells of the file.
    EXPECT_TRUE(track.items.empty());
}

TEST_F(MediaDeletion, AnEmptyFirstLaneDoesNotShiftTheTakes)
{
    Item& item = AddSelectedItem({"", MakeFile("b.wav"), MakeFile("c.wav")});
    item.takes[0]->isPlaceholder = true;
    // Index 1 counts the placeholder and means b.wav. Were the placeholder skipped in counting,
    // c.wav would go instead.
    item.activeTake = 1;
    host.boxes.Answer(Button::Ok);

    EXPECT_TRUE(DeleteTakesAndMedia(TakeScope::ActiveTake, Confirmation::AllAtOnce));

    ASSERT_EQ(item.takes.size(), 2U);
    EXPECT_EQ(item.TakeAt(0), nullptr);
    EXPECT_EQ(item.takes[1]->name, "take 2");
}

TEST_F(MediaDeletion, SingleTakesGoByAnswerOrByBeingActive)
{
    const std::vector files{MakeFile("a.wav"), MakeFile("b.wav"), MakeFile("c.wav")};
    Item& item = AddSelectedItem(files);
    const auto answer = [&](std::initializer_list<Button> buttons) {
        for (const Button button : buttons)
            host.boxes.Answer(button);
    };

    // Cancel at the second box also drops the Yes given to the first, so three takes remain.
    answer({Button::Yes, Button::Cancel});
    EXPECT_TRUE(DeleteTakesAndMedia(TakeScope::AllTakes, Confirmation::EachFile));
    EXPECT_EQ(BoxText(1),
              "Delete take 'take 1' and file '" + files[1] + "'?\nTrack 1 | Item 1 | Take 2");
    EXPECT_EQ(item.takes.size(), 3U);

    answer({Button::Yes, Button::No, Button::No});
    EXPECT_TRUE(DeleteTakesAndMedia(TakeScope::AllTakes, Confirmation::EachFile));
    // After "take 0" has gone, index 1 is "take 2" with the third file.
    item.activeTake = 1;
    answer({Button::Ok});
    EXPECT_TRUE(DeleteTakesAndMedia(TakeScope::ActiveTake, Confirmation::AllAtOnce));

    ASSERT_EQ(item.takes.size(), 1U);
    EXPECT_EQ(item.takes[0]->name, "take 1");
    EXPECT_FALSE(FileExists(files[0]));
    EXPECT_TRUE(FileExists(files[1]));
    EXPECT_FALSE(FileExists(files[2]));
}

} // namespace
} // namespace orvik
