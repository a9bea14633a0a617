/*
 * Checks that a refresh of the theme's icons waits for a timer tick, and that the theme is
 * reloaded once for each rendering. The fixture writes a theme file whose `ui_img` names a folder
 * with one SVG image in it. The tests then watch for the PNG above the `svg` folder, the host's
 * load count and the scale kept in the extension state.
 */
#include "theme/icon_refresh.h"

#include "base/paths.h"
#include "core/settings.h"
#include "tests/support/host_test.h"

#include <filesystem>

namespace orvik {
namespace {

using standin::HostTest;

namespace fs = std::filesystem;

class IconRefresh : public HostTest {
protected:
    IconRefresh()
    {
        const fs::path theme = WriteResourceFile("ColorThemes/Orvik/Orvik.ReaperTheme",
                                                 "[REAPER]\nui_img=Orvik images\n");
        WriteResourceFile("ColorThemes/Orvik/Orvik images/svg/play.svg",
                          R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"/>)");
        host.theme.file = PathToUtf8(theme);
        rendered = theme.parent_path() / "Orvik images" / "play.png";
    }

    std::string LastScale() const { return host.extensionState.Get(kSettingsSection, "lastscale"); }

    fs::path rendered;
};

TEST_F(IconRefresh, RendersOnTheNextTickAndReloadsTheThemeOnce)
{
    // Two requests before a tick become one rendering: the count is still 1 after three ticks.
    RefreshSvgTheme();
    RefreshSvgTheme();
    EXPECT_FALSE(fs::exists(rendered));

    Tick(3);

    EXPECT_TRUE(fs::exists(rendered));
    EXPECT_EQ(host.theme.loadCount, 1);
}

TEST_F(IconRefresh, DoesNothingWithoutAThemeImageFolder)
{
    host.theme.file = "";

    RefreshSvgTheme();
    Tick(2);

    EXPECT_EQ(host.theme.loadCount, 0);
}

TEST_F(IconRefresh, RendersWhenTheScaleDiffersFromTheLastRendering)
{
    CheckThemeScaleChange();
    Tick();
    EXPECT_EQ(LastScale(), "1");
    EXPECT_EQ(host.theme.loadCount, 1);

    // The scale still equals the stored 1, so this check leads to no second load.
    CheckThemeScaleChange();
    Tick();
    EXPECT_EQ(host.theme.loadCount, 1);

    // 384 is read as a scale of 1.5, which differs from the stored 1, so a second rendering
    // follows.
    host.theme.layoutScale = 384;
    CheckThemeScaleChange();
    Tick();
    EXPECT_EQ(LastScale(), "1.5");
    EXPECT_EQ(host.theme.loadCount, 2);
}

} // namespace
} // namespace orvik
