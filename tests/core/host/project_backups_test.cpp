/*
 * Checks how project paths are taken apart, how backup names with a time stamp are parsed, and
 * which backups pruning deletes. The pruning test runs on real files in two folders, the project's
 * own and its autosave folder, and counts what is left after each setting. The settings come from
 * a REAPER.ini that is rewritten before each call.
 */
#include "core/host/project_backups.h"

#include "base/files.h"
#include "core/host/active_project.h"
#include "tests/support/host_test.h"

#include <fmt/format.h>

namespace orvik {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

class ProjectFilesTest : public standin::HostTest {
protected:
    void WriteFiles(std::string_view folder, const std::vector<std::string>& names)
    {
        for (const std::string& name : names)
            WriteResourceFile(fmt::format("{}/{}", folder, name), "x");
    }

    // The order is whatever the directory gives, so compare without regard to it.
    std::vector<std::string> FilesIn(std::string_view folder)
    {
        std::vector<std::string> names;
        for (const auto& file : std::filesystem::directory_iterator{host.resources.Path() / folder})
            names.push_back(standin::Utf8FromPath(file.path().filename()));
        return names;
    }

    void SetHostIni(std::string_view lines)
    {
        WriteResourceFile("REAPER.ini", fmt::format("[REAPER]\n{}\n", lines));
    }

    std::string PathOf(std::string_view name)
    {
        return fmt::format("{}/{}", host.resources.PathText(), name);
    }
};

TEST_F(ProjectFilesTest, NamesTheProjectAndItsFolder)
{
    // Only a lower-case .rpp is cut off. A path without a folder comes back whole as both name and
    // folder.
    const std::array<const char*, 3> cases[] = {
        {"", "untitled", ""},
        {"C:\\Songs\\mix.rpp", "mix", "C:\\Songs"},
        {"C:\\Songs\\mix.RPP", "mix.RPP", "C:\\Songs"},
        {"mix.rpp", "mix.rpp", "mix.rpp"},
    };
    for (const auto& [path, name, folder] : cases) {
        project().path = path;
        EXPECT_EQ(GetProjectName(), name);
        EXPECT_EQ(GetProjectDirectory(), folder);
    }
}

TEST_F(ProjectFilesTest, PathExistsTakesFilesAndFoldersButNoLeadingDot)
{
    WriteFiles("Söngs", {"a.wav"});
    EXPECT_TRUE(PathExists(PathOf("Söngs/a.wav")));
    // Separators at the end, even mixed ones, do not matter.
    EXPECT_TRUE(PathExists(PathOf("Söngs\\/\\")));
    EXPECT_FALSE(PathExists(PathOf("Söngs/b.wav")));
    EXPECT_FALSE(PathExists("."));
    EXPECT_FALSE(PathExists(""));
}

TEST_F(ProjectFilesTest, AutosaveIntervalDefaultsToThreeMinutes)
{
    // The result is one second more than the interval: 5 * 60 + 1 = 301. Zero or no entry means 3
    // * 60 + 1 = 181.
    for (const auto& [line, seconds] :
         {std::pair{"autosaveint=5", 301}, {"autosaveint=0", 181}, {"", 181}}) {
        SetHostIni(line);
        EXPECT_EQ(GetAutosaveIntervalSeconds(), seconds) << line;
    }
}

TEST_F(ProjectFilesTest, ScanReadsStampsWithAndWithoutSeconds)
{
    // The stamp is taken from the end, so "a-1" keeps its hyphen. The last three are skipped for
    // having no stamp, a time of five digits, and another extension.
    WriteFiles("s", {"a-1-2024-03-09_1412.rpp-bak", "b-2024-03-09_141205.RPP", "c.rpp-bak",
                     "d-2024-03-09_14120.rpp", "e-2024-03-09_1412.rpp.wav"});
    EXPECT_THAT(ScanBackupFiles(PathOf("s")),
                ElementsAre(FieldsAre(PathOf("s"), testing::_, 2024, 3, 9, 14, 12, 0, "a-1"),
                            FieldsAre(PathOf("s"), testing::_, 2024, 3, 9, 14, 12, 5, "b")));
}

TEST_F(ProjectFilesTest, PruningKeepsThreeOfTheNewestDayAndOneOfThreeEarlierDays)
{
    // The newest day keeps 12:00, 11:00 and 10:00, and three earlier days keep their latest file
    // each. Days count by full date, as 2024-02-02 and 2023-03-02 show. The last two names are no
    // backups of this project and must be left alone.
    const std::vector<std::string> kept = {
        "song-2024-03-02_1000.rpp-bak", "song-2024-03-02_1100.rpp-bak",
        "song-2024-03-02_1200.rpp-bak", "song-2024-03-01_2300.rpp-bak",
        "song-2024-02-02_2300.rpp-bak", "song-2023-03-02_2300.rpp-bak",
        "song-2020-01-01_0000.wav",     "other-2020-01-01_0000.rpp-bak",
    };
    const std::vector<std::string> pruned = {
        "song-2024-03-02_0800.rpp-bak", "song-2024-03-02_095959.rpp",
        "song-2024-03-01_0100.rpp-bak", "song-2024-02-02_0100.rpp-bak",
        "song-2023-03-02_0100.rpp-bak", "song-2022-01-01_0100.rpp-bak",
        "song-2022-01-01_2300.rpp-bak",
    };
    project().path = PathOf("s") + "\\song.rpp";
    for (const char* folder : {"s", "s/auto"}) {
        WriteFiles(folder, kept);
        WriteFiles(folder, pruned);
    }
    // The scan does not descend, so "s" does not include the files in "s/auto". It finds 14: the 7
    // pruned names and the 7 kept ones other than the .wav.
    const auto countBackups = [this](const char* folder) {
        return ScanBackupFiles(PathOf(folder)).size();
    };

    // None of these turns pruning on, neither a negative number, nor one too large for an int, nor
    // a missing entry.
    for (const char* options : {"saveopts=3", "saveopts=-1", "saveopts=99999999999", ""}) {
        SetHostIni(options);
        PruneProjectBackups();
        EXPECT_EQ(countBackups("s"), 14U) << options;
    }

    // 16 prunes beside the project and leaves the autosave folder as it was; 8 below prunes the
    // latter, found relative to the project.
    SetHostIni("saveopts=16\nautosavedir=auto");
    PruneProjectBackups();
    EXPECT_EQ(countBackups("s"), 7U);
    EXPECT_EQ(countBackups("s/auto"), 14U);

    SetHostIni("saveopts=8\nautosavedir=auto");
    PruneProjectBackups();
    EXPECT_THAT(FilesIn("s/auto"), testing::UnorderedElementsAreArray(kept));
}

} // namespace
} // namespace orvik
