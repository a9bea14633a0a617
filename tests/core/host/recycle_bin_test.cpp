/*
 * Deletes real files, through the recycle bin or for good, and checks both what has gone and what
 * must remain.
 */
#include "base/files.h"
#include "core/host/peak_files.h"
#include "gui/outside_paths.h"
#include "platform/win32/shell_files.h"
#include "tests/support/host_test.h"

#include <fmt/format.h>

#include <windows.h>

namespace orvik {
namespace {

class RecycleBinTest : public standin::HostTest {
protected:
    std::string Write(std::string_view name)
    {
        return standin::Utf8FromPath(WriteResourceFile(name, "audio"));
    }
};

TEST_F(RecycleBinTest, AFileWithAForeignNameArrivesInTheBin)
{
    // The process id and tick count keep the name from meeting one that is already in the bin,
    // which would be stored under a different name.
    const std::string name =
        fmt::format("Chœur 歌 {}-{}.wav", GetCurrentProcessId(), GetTickCount());
    Write(name);
    const std::string path = host.resources.PathText() + "/" + name;
    EXPECT_EQ(MoveFileToRecycleBin(path), 0);
    EXPECT_FALSE(PathExists(path));

    // The bin has the freedesktop.org layout: the contents under files and a .trashinfo record
    // under info. Both are removed, as the bin outlives the test.
    const auto trash = standin::PathFromEnvironment("ORVIK_CACHE_DIR") / "data" / "Trash";
    EXPECT_EQ(standin::ReadWholeFile(trash / "files" / standin::PathFromUtf8(name)), "audio");
    std::filesystem::remove(trash / "files" / standin::PathFromUtf8(name));
    std::filesystem::remove(trash / "info" / standin::PathFromUtf8(name + ".trashinfo"));
}

TEST_F(RecycleBinTest, NothingGoesButTheOneFileNamed)
{
    const std::string media = Write("takes/a.wav");
    const std::string peaks = Write("takes/a.wav.reapeaks");
    const std::string folder = host.resources.PathText() + "\\takes";

    // A wildcard must not be expanded, and a folder must be refused, or more than one file would
    // go.
    EXPECT_NE(MoveFileToRecycleBin(folder + "\\*.wav"), 0);
    EXPECT_FALSE(DeleteFileOrRecycle(folder, Disposal::RecycleBin));
    EXPECT_TRUE(DeletePeakFile(media, Disposal::Permanent));
    // The peak file is already gone, so a second attempt reports false.
    EXPECT_FALSE(DeletePeakFile(media, Disposal::Permanent));
    EXPECT_TRUE(PathExists(media));
    EXPECT_FALSE(PathExists(peaks));
}

} // namespace
} // namespace orvik
