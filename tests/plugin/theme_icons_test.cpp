/*
 * Checks that SVG icons of a theme are rendered to PNG files, at start-up and again on request.
 * The fixture writes the theme and names it to the host before a test starts the extension, which
 * then finds it in place.
 */
#include "base/paths.h"
#include "tests/support/dll_test.h"

#include <filesystem>

namespace standin {
namespace {

namespace fs = std::filesystem;

struct ThemeIconsTest : DllTest {
    ThemeIconsTest()
    {
        const fs::path theme = WriteResourceFile("ColorThemes/Orvik/Orvik.ReaperTheme",
                                                 "[REAPER]\nui_img=Orvik images\n");
        WriteResourceFile("ColorThemes/Orvik/Orvik images/svg/play.svg",
                          R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"/>)");
        host.theme.file = orvik::PathToUtf8(theme);
        rendered = theme.parent_path() / "Orvik images" / "play.png";
    }

    fs::path rendered;
};

TEST_F(ThemeIconsTest, StartUpRendersTheIconsAndTheActionRendersThemAgain)
{
    StartExtension();
    Tick(2);
    EXPECT_TRUE(fs::exists(rendered));
    const int loads = host.theme.loadCount;
    EXPECT_GE(loads, 1);

    // With the file gone, the next check can pass only if the action renders it anew.
    fs::remove(rendered);
    RunAction("ORVIK_RFRESHSVG");
    Tick(2);
    EXPECT_TRUE(fs::exists(rendered));
    EXPECT_EQ(host.theme.loadCount, loads + 1);
}

} // namespace
} // namespace standin
