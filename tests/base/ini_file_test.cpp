/*
 * Checks the INI reader and writer, first on text in memory, then on files in a temporary folder,
 * and last the hex form in which binary data is stored. Edits are compared as whole text, so a
 * change to any other line fails.
 */
#include "base/ini_file.h"

#include "base/files.h"
#include "base/paths.h"
#include "model/files.h"

#include <gmock/gmock.h>

namespace orvik {
namespace {

// Holds the awkward cases together: a byte order mark, a commented key, spaces and quotes, a
// repeated key, a line without an equals sign, and a last line without a line end.
constexpr const char* kIni = "\xEF\xBB\xBF[REAPER]\r\n"
                             "; path=comment\r\n"
                             " Path = \"D:\\Sång\" \r\n"
                             "path=second\r\n"
                             "stray line\r\n"
                             "\r\n"
                             "[last]\r\n"
                             "unfinished=1";

TEST(IniFile, ReadsAsWindowsDoes)
{
    const IniFile ini{kIni};
    // Names match in any case, spaces and quotes are dropped, and the first of the repeated keys
    // wins.
    EXPECT_EQ(ini.Get("reaper", "PATH"), "D:\\Sång");
    EXPECT_EQ(ini.Get("last", "unfinished"), "1");
    EXPECT_FALSE(ini.Get("REAPER", "unfinished"));
    EXPECT_EQ(ini.Entries("REAPER").size(), 2U);
}

TEST(IniFile, AnEditLeavesEveryOtherLineAsItWas)
{
    IniFile ini{kIni};
    ini.Set("reaper", "path", "å");
    // A new key goes after the section's last line but before the blank line that follows it.
    ini.Set("reaper", "added", "");
    ini.Set("last", "next", "2");
    ini.Remove("last", "unfinished");
    ini.Set("new", "key", "3");
    // A line break in a value would start a new line in the file, here a section, so the value is
    // refused.
    EXPECT_FALSE(ini.Set("new", "key", "3\n[injected]"));

    EXPECT_EQ(ini.Text(), "\xEF\xBB\xBF[REAPER]\r\n; path=comment\r\npath=å\r\npath=second\r\n"
                          "stray line\r\nadded=\r\n\r\n[last]\r\nnext=2\r\n[new]\r\nkey=3\r\n");
}

TEST(IniFile, IsWrittenUnderANonAsciiPathAndNeverOverWhatItCannotRead)
{
    const standin::TemporaryFolder folder;
    const std::string path = PathToUtf8(folder.Path()) + "\\ö.ini";

    EXPECT_TRUE(WriteIniValue(path, "a", "b", "€"));
    EXPECT_TRUE(WriteIniValue(path, "a", "c", "2"));
    EXPECT_EQ(ReadIniValue(path, "a", "b"), "€");

    // The length is given because the text contains null bytes, at which it would otherwise end.
    const std::string utf16{"\xFF\xFE[\0a\0]\0", 8};
    ASSERT_TRUE(WriteWholeFile(path, utf16));
    EXPECT_FALSE(WriteIniValue(path, "a", "b", "1"));
    EXPECT_EQ(ReadWholeFile(path), utf16);

    // The parent here is a file, so nothing can be created below it.
    EXPECT_FALSE(WriteIniValue(path + "\\below_a_file.ini", "a", "b", "1"));
    EXPECT_FALSE(ReadWholeFile(PathToUtf8(folder.Path())));
}

TEST(IniFile, StoresBinaryDataWithItsChecksum)
{
    const std::byte data[] = {std::byte{0xFF}, std::byte{0x0A}};
    // The last byte is the low byte of the sum: FF + 0A = 109, which leaves 09.
    EXPECT_EQ(EncodeIniStruct(data), "FF0A09");
    EXPECT_EQ(DecodeIniStruct("FF0A09", 2), (std::vector<std::byte>{data, data + 2}));
    // These have a wrong sum, an odd number of digits, a byte too many and a digit that is not
    // hex.
    for (const std::string_view damaged : {"FF0A08", "FF0A0", "FF0A0900", "FFXA09"})
        EXPECT_FALSE(DecodeIniStruct(damaged, 2)) << damaged;
}

} // namespace
} // namespace orvik
