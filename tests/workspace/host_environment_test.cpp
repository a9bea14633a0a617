/*
 * Checks what start-up writes into the host's settings and how the on-screen keyboard and the
 * theme's icons are handled. Files and open windows are put in place before StartExtension,
 * because start-up decides by what it finds; results are then read back from the ini file, the
 * running configuration and the windows. The keyboard counts as hidden while it is still open,
 * which lets the octave actions go on working through its text field. The last test calls the
 * octave arithmetic directly, without a host.
 */
#include "base/paths.h"
#include "gui/tool_windows.h"
#include "model/ini_file.h"
#include "tests/support/dll_test.h"
#include "workspace/virtual_keyboard.h"

#include <cstdlib>
#include <filesystem>
#include <string>

namespace orvik {
namespace {

using standin::DllTest;
using standin::IniFile;
using standin::VirtualKeyboardWindow;
using standin::WindowTitled;

constexpr int kShowVirtualKeyboard = 40377;

class HostEnvironment : public DllTest {
protected:
    // Reads the file afresh on each call, so it sees what was last saved. A missing key gives
    // "(none)", which keeps it apart from a key with an empty value.
    std::string IniValue(std::string_view section, std::string_view key)
    {
        const IniFile ini{host.resources.IniPath()};
        const std::string* value = ini.Find(section, key);
        return value ? *value : "(none)";
    }

    HWND Keyboard() { return WindowTitled(kVirtualKeyboardTitle); }

    std::string OctaveText()
    {
        wchar_t text[32]{};
        GetWindowTextW(GetDlgItem(Keyboard(), VirtualKeyboardWindow::kOctaveFieldId), text, 32);
        return std::string{text, text + wcslen(text)};
    }

    // Hidden here means open but out of sight: one pixel in size, fully transparent and 3 pixels
    // right of the main window, so at 1003 if that ends at 1000. Its command has to read as on.
    void ExpectKeyboardHidden()
    {
        const HWND keyboard = Keyboard();
        // In a helper, ASSERT leaves the helper and not the test; the caller goes on after the
        // failure is recorded.
        ASSERT_TRUE(keyboard);
        RECT bounds{}, main{};
        GetWindowRect(keyboard, &bounds);
        GetWindowRect(MainWindow(), &main);
        EXPECT_EQ(bounds.left, main.right + 3);
        EXPECT_EQ(bounds.top, main.top);
        EXPECT_EQ(bounds.right - bounds.left, 1);
        EXPECT_EQ(bounds.bottom - bounds.top, 1);
        // Starts opaque, so a failed query can't pass for transparency.
        BYTE alpha = 255;
        DWORD flags = 0;
        EXPECT_TRUE(GetLayeredWindowAttributes(keyboard, nullptr, &alpha, &flags));
        EXPECT_EQ(alpha, 0);
        EXPECT_TRUE(IsOn(kShowVirtualKeyboard));
    }
};

TEST_F(HostEnvironment, PreparesABareHostAndLeavesItsOwnSoundsAlone)
{
    StartExtension();

    std::string temp = std::getenv("TEMP");
    // The stored path has no slash at its end, so one in TEMP is dropped before comparing.
    if (temp.ends_with('/'))
        temp.pop_back();
    EXPECT_EQ(IniValue("REAPER", "defrecpath"), temp);
    EXPECT_EQ(IniValue("vkb", "notecenter"), "72");
    EXPECT_EQ(IniValue("midiedit", "toolbar_h"), "1");
    // Neither the splash image nor the click sound exists in this host, so both keys must stay
    // unset.
    EXPECT_EQ(IniValue("reaper", "splashimage"), "(none)");
    EXPECT_EQ(IniValue("reaper", "projmetrofn1"), "(none)");
    EXPECT_EQ(host.config.Get("env_deffoc"), 1);
    EXPECT_EQ(host.mouseModifiers.Get("MM_CTX_MIDI_CCLANE", 4), "13");
    EXPECT_FALSE(host.mouseModifiers.IsAssigned("MM_CTX_ENVPT", 0));
    ExpectKeyboardHidden();
    EXPECT_TRUE(IsWindowVisible(MainWindow()));
    // The main window has to end up without the layered style that the keyboard keeps.
    EXPECT_EQ(GetWindowLongPtrW(MainWindow(), GWL_EXSTYLE) & WS_EX_LAYERED, 0);
}

TEST_F(HostEnvironment, PointsTheHostAtTheThemesFilesWhenTheyAreThere)
{
    // The contents don't matter, as the checks compare paths only, but the files must exist before
    // the start.
    WriteResourceFile("ColorThemes/Orvik/OrvikSplash.png", "png");
    WriteResourceFile("Scripts/Orvik/ReaperResources/Metronome/Metronome.wav", "");
    const std::string splash = host.resources.PathText() + "\\ColorThemes\\Orvik\\OrvikSplash.png";
    const std::string click =
        host.resources.PathText() + "\\Scripts\\Orvik\\ReaperResources\\Metronome\\Metronome.wav";
    // The keyboard is already open this time. Since the command is a toggle, running it blindly at
    // start-up would close the keyboard.
    RunCommand(kShowVirtualKeyboard);

    StartExtension();
    Open(WriteResourceFile("song.rpp", "<REAPER_PROJECT 0.1 \"7.0\" 0\n>\n"));

    EXPECT_EQ(IniValue("reaper", "splashimage"), splash);
    EXPECT_EQ(IniValue("reaper", "projmetrofn2"), click);
    EXPECT_EQ(IniValue("reaper", "projmetrofn1"), "(none)");
    EXPECT_EQ(host.config.Text("projmetrofn2"), click);
    // Only the second sound is replaced; the first stays the host's own, in the file and in the
    // running configuration.
    EXPECT_EQ(host.config.Text("projmetrofn1"), "");
    ExpectKeyboardHidden();
}

TEST_F(HostEnvironment, OctaveActionsStepTheKeyboardWithinItsRange)
{
    StartExtension();
    ASSERT_EQ(OctaveText(), "C4");

    RunAction("ORVIK_VKB_OCTAVE_UP");
    EXPECT_EQ(OctaveText(), "C5");
    RunAction("ORVIK_VKB_OCTAVE_DOWN");
    RunAction("ORVIK_VKB_OCTAVE_DOWN");
    // One step up and two down: C4, C5, C4, C3.
    EXPECT_EQ(OctaveText(), "C3");

    RunCommand(kShowVirtualKeyboard);
    ASSERT_FALSE(Keyboard());
    // With the keyboard closed there is no text to change; the action has to return without doing
    // harm.
    RunAction("ORVIK_VKB_OCTAVE_UP");
}

TEST_F(HostEnvironment, TheRefreshActionRendersTheThemesIconsAgainOnTheNextTick)
{
    const std::filesystem::path theme =
        WriteResourceFile("ColorThemes/Plain/Plain.ReaperTheme", "[REAPER]\nui_img=images\n");
    WriteResourceFile("ColorThemes/Plain/images/svg/play.svg",
                      R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"/>)");
    host.theme.file = PathToUtf8(theme);
    // The rendered icon lands one folder above its SVG, in the theme's image folder.
    const std::filesystem::path icon = theme.parent_path() / "images" / "play.png";
    StartExtension();
    Tick();
    ASSERT_TRUE(std::filesystem::exists(icon)) << "A scale seen for the first time renders them";
    const int loads = host.theme.loadCount;

    // With the old icon gone, a file found there later must have been rendered anew.
    std::filesystem::remove(icon);
    RunAction("ORVIK_RFRESHSVG");
    // The action just asks for the work, which the next tick does along with exactly one reload of
    // the theme.
    EXPECT_FALSE(std::filesystem::exists(icon));
    Tick();
    EXPECT_TRUE(std::filesystem::exists(icon));
    EXPECT_EQ(host.theme.loadCount, loads + 1);
}

TEST(OctaveText, StaysInRangeAndIgnoresWhatIsNoNote)
{
    EXPECT_EQ(ShiftOctaveText("C9", 1), "C9");
    EXPECT_EQ(ShiftOctaveText("C-1", -1), "C-1");
    // The note's letter is not kept: D4 one octave down gives C3. At either end, C9 and C-1, the
    // text stays as it is, while text without an octave number gives no result.
    EXPECT_EQ(ShiftOctaveText("D4", -1), "C3");
    EXPECT_EQ(ShiftOctaveText("", 1), std::nullopt);
    EXPECT_EQ(ShiftOctaveText("C", 1), std::nullopt);
    EXPECT_EQ(ShiftOctaveText("Cx", 1), std::nullopt);
}

} // namespace
} // namespace orvik
