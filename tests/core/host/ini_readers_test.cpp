/*
 * Writes small ini, theme and script files into the fake resource folder and checks what the
 * readers make of them. Each test pairs accepted lines with near misses, so the expectations spell
 * out the accepted syntax. Further tests change or delete a file between two reads, to show which
 * answers follow the disk and which are kept by a cache that the caller owns.
 */
#include "base/files.h"
#include "core/host/god_mode_shortcuts.h"
#include "core/host/key_map.h"
#include "core/host/language_pack.h"
#include "core/host/menu_ini.h"
#include "core/host/theme_metrics.h"
#include "tests/support/host_test.h"

#include <fmt/format.h>

namespace orvik {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

class IniReadersTest : public standin::HostTest {
protected:
    // Points the host at a theme whose image folder is the given text, unaltered, so that tests
    // can pass odd paths. Each call overwrites the same theme file.
    void WriteTheme(std::string_view imageFolder)
    {
        host.theme.file = standin::Utf8FromPath(WriteResourceFile(
            "ColorThemes/a.ReaperTheme", fmt::format("[REAPER]\nui_img={}\n", imageFolder)));
    }
};

TEST_F(IniReadersTest, ToolbarWidthSumsItemsUpToTheFirstGap)
{
    WriteResourceFile("reaper-menu.ini", "[Floating toolbar 2]\r\n"
                                         "icon_2=text_wide\r\n"
                                         "item_0=40001 Insert\r\n"
                                         "item_1=-1\r\n"
                                         "item_2=40002 Wide\r\n"
                                         "item_4=40003 Never read\r\n"
                                         "[Floating MIDI toolbar 2]\r\n"
                                         "item_0=40001\r\n"
                                         "[MIDI piano roll toolbar]\r\n"
                                         "item_0=-1\r\n");
    // 30 for the plain button, 15 for the separator (-1) and 60 for the wide one make 105. There
    // is no item_3, so item_4 is not reached. The next two lines measure the button and the
    // separator alone.
    EXPECT_EQ(ComputeToolbarWidth(ToolbarKind::Floating, 2), 105);
    EXPECT_EQ(ComputeToolbarWidth(ToolbarKind::FloatingMidi, 2), 30);
    EXPECT_EQ(ComputeToolbarWidth(ToolbarKind::PianoRoll, 0), 15);
    EXPECT_EQ(ComputeToolbarWidth(ToolbarKind::Floating, 1), 0);
}

TEST_F(IniReadersTest, EveryEditOfTheMenuFileIsSeenAtOnce)
{
    EXPECT_EQ(DescribeToolbar(ToolbarKind::Main, 0).Title(), "Main toolbar");
    // Of one size and within one second, so that the file's stamp cannot tell them apart.
    for (const char* title : {"Tööls", "Kéýs!"}) {
        // Both titles take 7 bytes in UTF-8, two for each accented letter.
        WriteResourceFile("reaper-menu.ini", fmt::format("[Main toolbar]\ntitle={}\n", title));
        EXPECT_EQ(DescribeToolbar(ToolbarKind::Main, 0).Title(), title);
    }
    RemoveFile(GetMenuIniPath());
    EXPECT_EQ(DescribeToolbar(ToolbarKind::Main, 0).Title(), "Main toolbar");
}

TEST_F(IniReadersTest, FindsTheShortcutsOfOneCommand)
{
    WriteResourceFile("reaper-kb.ini", "KEY 9 65 _ORVIK_GMODE 0\t\t # Main : Ctrl+A : it's \"on\r\n"
                                       "KEY 1 66 _orvik_gmode 0\r\n"
                                       "KEY\t1 67 _ORVIK_GMODE 0\r\n"
                                       "# KEY 1 68 _ORVIK_GMODE 0\r\n"
                                       "KEY 1 32 40044 32060\r\n"
                                       "  KEY 1 71 _ORVIK_GMODE");
    // The name is given without the underscore that the file puts before it. The last field joins
    // flags and key, as in "9:65".
    EXPECT_THAT(FindKeyBindingsForCommand("ORVIK_GMODE"),
                ElementsAre(FieldsAre(9, 65, "_ORVIK_GMODE", 0, "9:65"),
                            FieldsAre(1, 71, "_ORVIK_GMODE", 0, "1:71")));
    EXPECT_THAT(FindKeyBindingsForCommand("40044"),
                ElementsAre(FieldsAre(1, 32, "40044", 32060, "1:32")));
}

TEST_F(IniReadersTest, OnlyRealKeysCanHoldGodMode)
{
    // In the flags 1 marks a virtual key, 4 Shift, 8 Ctrl and 16 Alt, so 13 is Ctrl+Shift and 17
    // is Alt. 32805 is 32768 + 37 and yields key 0x25, whereas a bare 37 yields none. A line
    // without a usable key still gives a binding, but one that is not enabled.
    const std::pair<const char*, KeyBinding> cases[] = {
        {"13 71", {.virtualKey = 'G', .ctrl = true, .shift = true, .enabled = true}},
        {"17 32805", {.virtualKey = 0x25, .alt = true, .enabled = true}},
        {"255 120", {.ctrl = true, .alt = true, .shift = true}},
        {"128 65", {}},
        {"1 37", {}},
    };
    for (const auto& [flagsAndKey, binding] : cases) {
        WriteResourceFile("reaper-kb.ini", fmt::format("KEY {} _ORVIK_GMODE 0\r\n", flagsAndKey));
        EXPECT_THAT(LoadGodModeShortcuts(), ElementsAre(binding)) << flagsAndKey;
    }
}

TEST_F(IniReadersTest, ReadsTheFirstLineOfTheScriptRegisteredLast)
{
    WriteResourceFile("Scripts/old.lua", "-- old\n");
    WriteResourceFile("Scripts/Mÿ tools/new.lua", "-- _MwIs\r\nrest\r\n");
    // RS1 is registered twice in section 0, and the later line wins despite its lower case. The
    // same id in section 32060 is a separate command.
    WriteResourceFile("reaper-kb.ini", "SCR 4 0 RS1 \"Custom: a\" old.lua\r\n"
                                       "scr 4 0 rs1 \"Custom: a\" \"Mÿ tools/new.lua\"\r\n"
                                       "SCR 4 32060 RS1 \"Custom: a\" old.lua\r\n"
                                       "SCR 4 0 RS2 \"Custom: b\" missing.lua\r\n");
    ScriptLineCache cache;
    // The line is cut at \n, so the \r of a Windows line end stays in the result.
    EXPECT_EQ(ReadScriptOfCommand(0, "_RS1", cache), "-- _MwIs\r");
    RemoveFile(GetKeyMapIniPath());
    // This command was not asked for before the key map was deleted, so the first call must have
    // kept the registrations of other commands too.
    EXPECT_EQ(ReadScriptOfCommand(32060, "RS1", cache), "-- old");
    EXPECT_EQ(ReadScriptOfCommand(0, "RS2", cache), "");
    EXPECT_EQ(ReadScriptOfCommand(0, "40044", cache), "");
}

TEST_F(IniReadersTest, MissingOrBrokenFilesGiveEmptyResults)
{
    const auto expectNothing = [] {
        // A new cache each time, so that no earlier contents can supply an answer.
        ScriptLineCache cache;
        EXPECT_EQ(ComputeToolbarWidth(ToolbarKind::Main, 0), 0);
        EXPECT_THAT(LoadGodModeShortcuts(), IsEmpty());
        EXPECT_EQ(ReadScriptOfCommand(0, "RS1", cache), "");
        EXPECT_EQ(GetThemeImageFolder(), "");
    };
    expectNothing();

    std::string binary;
    // The unsigned product wraps around and the cast keeps 8 bits of it, which gives the same
    // scattered bytes, zeros included, on every run.
    for (unsigned index = 0; index < 100'000; ++index)
        binary += static_cast<char>(index * 2654435761U >> 13);
    // Apart from the binary and the empty text, each stops or goes wrong at another point: before
    // the '=', inside a section name, before the key, at a number, inside quotes.
    const std::string broken[] = {
        binary,
        "",
        "[Main toolbar]\nitem_0",
        "[",
        "KEY 9",
        "KEY x y _ORVIK_GMODE",
        "SCR 4 0 RS1 \"a",
    };
    for (const std::string& contents : broken) {
        WriteResourceFile("reaper-menu.ini", contents);
        WriteResourceFile("reaper-kb.ini", contents);
        host.theme.file = standin::Utf8FromPath(WriteResourceFile("a.ReaperTheme", contents));
        expectNothing();
    }
}

TEST_F(IniReadersTest, ALanguagePackThatIsNotThereIsNotActive)
{
    WriteResourceFile("REAPER.ini", "[REAPER]\nlangpack=gone.ReaperLangPack\n");
    EXPECT_FALSE(IsLangPackActive());
}

TEST_F(IniReadersTest, ThemeImagesStayBelowTheThemesFolder)
{
    // Creates the folder, whose name contains two dots without being a step upwards. A plain
    // search for ".." would refuse it.
    WriteResourceFile("ColorThemes/a..b/item.png", "");
    WriteTheme("a..b");
    EXPECT_THAT(GetThemeImageFolder(), testing::ContainsRegex("ColorThemes.a..b$"));

    // The checked reader wants the folder to exist; the unchecked one just builds the path.
    WriteTheme("missing");
    EXPECT_EQ(GetThemeImageFolder(), "");
    EXPECT_THAT(GetThemeImageFolderUnchecked(), testing::EndsWith("missing"));

    // The third goes into a valid folder and then up twice, which ends above ColorThemes, so
    // looking at the first part alone is not enough.
    for (const char* escape : {"..", "../Scripts", "a..b\\..\\..", ".. \\Scripts"}) {
        WriteTheme(escape);
        EXPECT_EQ(GetThemeImageFolderUnchecked(), "") << escape;
    }
}

TEST_F(IniReadersTest, ThemeMetricsFollowTheLayoutScaleAndNeverCollapse)
{
    host.theme.colorStruct[15] = -13;
    // The layout scale is in units of 1/256, so 384 is 1.5. Zero and negative answers count as
    // 1.0, which keeps the line height at 17.
    const std::tuple<int, double, int> cases[] = {
        {256, 1.0, 17}, {384, 1.5, 26}, {0, 1.0, 17}, {-5, 1.0, 17}};
    for (const auto& [answer, scale, lineHeight] : cases) {
        host.theme.layoutScale = answer;
        EXPECT_EQ(GetThemeDpiScale(), scale);
        EXPECT_EQ(GetThemeFontLineHeight(), lineHeight);
    }
}

} // namespace
} // namespace orvik
