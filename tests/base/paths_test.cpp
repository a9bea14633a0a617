/*
 * Checks path handling that works on text alone, without asking the file system, against tables of
 * Windows spellings. Most results pass through Spelled, so the tables can use backslashes
 * throughout. On Windows, random paths are also compared with std::filesystem, which covers
 * mixtures that the tables do not list.
 */
#include "base/paths.h"

#include "base/text.h"

#include <gtest/gtest.h>

#include <random>

namespace orvik {
namespace {

/// Written with backslashes, as on Windows.
std::string Spelled(std::string_view path)
{
    return ToBackslashPath(path);
}

TEST(Paths, AreNormalAsWindowsReadsThem)
{
    // A ".." takes away the folder before it but stops at the root, which for a share is server
    // and share together. Where there is no root to stop at, as in "C:..\kick.wav" or
    // "..\a\..\..\b", what is left over must stay. A separator at the end survives after a name,
    // but not after "..", and a path that cancels out becomes "." while an empty one stays empty.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"(C:\Sets\Song\..\Samples\.\kick.wav)", R"(C:\Sets\Samples\kick.wav)"},
        {R"(C:/Sets//Samples\/kick.wav)", R"(C:\Sets\Samples\kick.wav)"},
        {R"(C:\..\..\kick.wav)", R"(C:\kick.wav)"},
        {R"(C:..\kick.wav)", R"(C:..\kick.wav)"},
        {R"(\\nas\share\a\..\kick.wav)", R"(\\nas\share\kick.wav)"},
        {R"(\\srv\share\..\Samples\kick.wav)", R"(\\srv\share\Samples\kick.wav)"},
        {R"(\\srv\share\a\..\..\..\k.wav)", R"(\\srv\share\k.wav)"},
        {R"(\\srv\share\..)", R"(\\srv\share\)"},
        {R"(//nas/share/\kick.wav)", R"(\\nas\share\kick.wav)"},
        {R"(\Users\bob\..\x.aiff)", R"(\Users\x.aiff)"},
        {R"(..\a\..\..\b)", R"(..\..\b)"},
        {R"(a\b\..\)", R"(a\)"},
        {R"(a\.)", R"(a\)"},
        {R"(a\..)", "."},
        {R"(..\)", ".."},
        {"Sång/./å.wav", R"(Sång\å.wav)"},
        {"C:/Sets/Samples/kick.wav", R"(C:\Sets\Samples\kick.wav)"},
        {"a/b/", R"(a\b\)"},
        {R"(\)", R"(\)"},
        {"", ""},
    };
    for (const auto& [path, normal] : cases)
        EXPECT_EQ(Spelled(LexicallyNormal(path)), normal) << path;

    // Each round adds nine characters of which only "\b" remains, so the input reaches 900,000
    // characters. A method that recursed per step or rescanned from the start could run out of
    // stack or time here.
    std::string deep = "C:";
    std::string normal = "C:";
    for (int i = 0; i < 100'000; ++i) {
        deep += "/a/../b/.";
        normal += "\\b";
    }
    EXPECT_EQ(Spelled(LexicallyNormal(deep + "/x.wav")), normal + "\\x.wav");
}

TEST(Paths, AreJoinedAsWindowsReadsThem)
{
    struct Case {
        std::string_view folder;
        std::string_view path;
        std::string_view joined;
    };
    // A path with its own drive or share replaces the folder, and one that starts with a separator
    // keeps only the folder's root. "C:kick.wav" is relative to drive C, so it is appended to a
    // folder there, while "D:kick.wav" has nothing to do with that folder. "C:" gets no separator,
    // since "C:\kick.wav" would name the drive's root instead of its current folder.
    const Case cases[] = {
        {R"(C:\Sets)", R"(Samples\kick.wav)", R"(C:\Sets\Samples\kick.wav)"},
        {R"(C:\Sets\)", "kick.wav", R"(C:\Sets\kick.wav)"},
        {R"(C:\Sets)", R"(D:\kick.wav)", R"(D:\kick.wav)"},
        {R"(C:\Sets)", R"(\kick.wav)", R"(C:\kick.wav)"},
        {R"(C:\Sets)", R"(\\nas\share\kick.wav)", R"(\\nas\share\kick.wav)"},
        {R"(\\nas\share)", "kick.wav", R"(\\nas\share\kick.wav)"},
        {R"(\\nas\share\Sets)", R"(\kick.wav)", R"(\\nas\share\kick.wav)"},
        {"C:\\", "kick.wav", R"(C:\kick.wav)"},
        {R"(C:\Sets)", "C:kick.wav", R"(C:\Sets\kick.wav)"},
        {R"(C:\Sets)", "D:kick.wav", "D:kick.wav"},
        {"C:", "kick.wav", "C:kick.wav"},
        {"", "kick.wav", "kick.wav"},
    };
    for (const auto& [folder, path, joined] : cases)
        EXPECT_EQ(Spelled(JoinPaths(folder, path)), joined) << folder << " + " << path;
}

TEST(Paths, HaveTheirDriveOrShareAsTheirRoot)
{
    struct Case {
        std::string_view path;
        std::size_t rootLength;
        std::string_view parent;
    };
    // The root includes the separator after it, if there is one: "\\srv\share\" is 2 + 3 + 1 + 5 +
    // 1 = 12 long, and 11 without it. A parent that is a root keeps that separator, as in "E:\",
    // while "E:\Sets" has none. The parent of a bare root is the root itself, so code that climbs
    // by parents must stop when the path no longer changes.
    const Case cases[] = {
        {R"(E:\song.als)", 3, R"(E:\)"},
        {R"(E:\Sets\song.als)", 3, R"(E:\Sets)"},
        {"E:song.als", 2, "E:"},
        {R"(\\srv\share\song.als)", 12, R"(\\srv\share\)"},
        {"//srv/share/Proj/song.als", 12, "//srv/share/Proj"},
        {R"(\\srv\share)", 11, R"(\\srv\share)"},
        {R"(\song.als)", 1, R"(\)"},
        {"song.als", 0, ""},
    };
    for (const auto& [path, rootLength, parent] : cases) {
        EXPECT_EQ(PathRootLength(path), rootLength) << path;
        EXPECT_EQ(ParentPath(path), parent) << path;
        EXPECT_TRUE(rootLength == 0 || HasPathRoot(path)) << path;
    }
    EXPECT_TRUE(IsAbsolutePath(R"(\\srv\share)"));
    // This depends on the current folder of drive E, and the next path on the current drive, so
    // neither is absolute.
    EXPECT_FALSE(IsAbsolutePath("E:song.als"));
    EXPECT_FALSE(IsAbsolutePath(R"(\song.als)"));
}

TEST(Paths, NameTheFileThatWindowsOpensFromTheWorkingFolder)
{
    // The working folder is passed in, so the results do not depend on where the test runs.
    constexpr std::string_view kWorking = R"(C:\Work)";
    // A path on the working drive, in either case of its letter, continues from the working
    // folder; one on another drive starts at that drive's root. Dots and spaces are cut from the
    // end of the last name, so "kick.wav. . " becomes "kick.wav". Inner names lose a single dot,
    // "y.." giving "y.", and keep a final space. After the "\\?\" prefix nothing is changed, not
    // even "..".
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"(E:\Audio\.\a.wav)", R"(E:\Audio\a.wav)"},
        {R"(P:sub\kick.wav)", R"(P:\sub\kick.wav)"},
        {"P:kick.wav", R"(P:\kick.wav)"},
        {"c:kick.wav", R"(C:\Work\kick.wav)"},
        {R"(\Projects\Sounds\kick.wav)", R"(C:\Projects\Sounds\kick.wav)"},
        {R"(Samples\kick.wav)", R"(C:\Work\Samples\kick.wav)"},
        {R"(C:\x\kick.wav.)", R"(C:\x\kick.wav)"},
        {R"(C:\x\kick.wav )", R"(C:\x\kick.wav)"},
        {R"(C:\x\kick.wav\.)", R"(C:\x\kick.wav)"},
        {R"(C:\x\kick.wav. . )", R"(C:\x\kick.wav)"},
        {R"(C:\x.\y..\Kick.WAV)", R"(C:\x\y.\Kick.WAV)"},
        {R"(C:\x \kick.wav)", R"(C:\x \kick.wav)"},
        {R"(C:\x\..)", R"(C:\)"},
        {R"(C:\x\y\..)", R"(C:\x)"},
        {R"(C:\x\.)", R"(C:\x)"},
        {R"(C:\x\)", R"(C:\x\)"},
        {R"(C:\..\..\k.wav)", R"(C:\k.wav)"},
        {R"(\\srv\share\..\Samples\kick.wav)", R"(\\srv\share\Samples\kick.wav)"},
        {R"(\\srv\share\a\..\..\..\k.wav)", R"(\\srv\share\k.wav)"},
        {R"(\\srv\share\x.)", R"(\\srv\share\x)"},
        {"//srv/share//a.wav", R"(\\srv\share\a.wav)"},
        {R"(\\srv\share)", R"(\\srv\share)"},
        {R"(\\?\C:\a\..\b.)", R"(\\?\C:\a\..\b.)"},
    };
    for (const auto& [path, full] : cases)
        EXPECT_EQ(Spelled(FullPathName(path, Spelled(kWorking))), full) << path;
    // When the working folder is on a share, a leading separator means the root of that share.
    EXPECT_EQ(Spelled(FullPathName(R"(\kick.wav)", R"(\\srv\share\Sets)")),
              R"(\\srv\share\kick.wav)");
}

#ifdef _WIN32
/// Steps of every kind, mixed, doubled and misplaced. A drive comes first if at all, and no path
/// begins with two separators: the library takes a server for a folder.
std::string RandomPath(std::mt19937& random)
{
    // Two of the six entries are empty, so about a third of the paths have no drive.
    constexpr std::string_view kDrives[] = {"", "", "C:", "c:", "D:", "1:"};
    constexpr std::string_view kSteps[] = {"a", "b", ".", "..", "...", ".a", "\\", "/", "\\\\"};
    std::string path{kDrives[random() % std::size(kDrives)]};
    for (int steps = static_cast<int>(random() % 8); steps > 0; --steps)
        path += kSteps[random() % std::size(kSteps)];
    // Leading separators are removed until at most one is left. For a path of nothing but
    // separators the search returns npos, which also counts as 2 or more, so it shrinks to one
    // character.
    while (path.size() >= 2 && path.find_first_not_of("\\/") >= 2)
        path.erase(0, 1);
    return path;
}

TEST(Paths, AreNormalAndJoinedAsTheStandardLibraryDoesOnWindows)
{
    // The fixed seed gives the same paths in every run, so a failure can be repeated.
    std::mt19937 random{31};
    for (int i = 0; i < 20'000; ++i) {
        const std::string folder = RandomPath(random);
        const std::string path = RandomPath(random);
        // The generated paths are plain ASCII, so PathFromUtf8 has a value to dereference.
        ASSERT_EQ(LexicallyNormal(path), PathToUtf8(PathFromUtf8(path)->lexically_normal()))
            << path;
        ASSERT_EQ(JoinPaths(folder, path), PathToUtf8(*PathFromUtf8(folder) / *PathFromUtf8(path)))
            << folder << " + " << path;
    }
}
#endif

} // namespace
} // namespace orvik
