#include "base/files.h"
#include "base/paths.h"
#include "gui/read_only_folders.h"
#include "model/ini_file.h"
#include "model/midi_editors.h"
#include "tests/live_import/set_texts.h"
#include "tests/support/dll_test.h"

#include <cctype>
#include <filesystem>
#include <map>

// What the extension writes in the resource folder, when that folder is read-only: each write
// fails as its feature says it does, nothing claims success, and every file that was there is left
// as it was, with nothing half-written beside it.

namespace standin {
namespace {

namespace fs = std::filesystem;

using testing::HasSubstr;
using testing::Not;

constexpr const char* kThemeImages = "ColorThemes/Look";

/// Every file below a folder, with its bytes, but for the one where the host keeps what extensions
/// ask it to: the host writes that itself.
std::map<fs::path, std::string> FilesBelow(const fs::path& folder)
{
    std::map<fs::path, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator{folder}) {
        if (entry.is_regular_file() && entry.path().filename() != "reaper-extstate.ini")
            files[fs::relative(entry.path(), folder)] =
                orvik::ReadWholeFile(orvik::PathToUtf8(entry.path())).value_or("(unreadable)");
    }
    return files;
}

class ReadOnlyResources : public DllTest {
public:
    using DllTest::host;
    using DllTest::Open;
    using DllTest::project;
    using DllTest::ReadyBrowserPanelDocking;
    using DllTest::RunAction;
    using DllTest::RunCommand;
    using DllTest::StartExtension;
    using DllTest::Tick;
    using DllTest::Wait;
    using DllTest::windows;
    using DllTest::WriteResourceFile;

    /// A theme with its own item images and one icon to render, as the extension's theme has.
    void InstallTheme()
    {
        host.theme.file = orvik::PathToUtf8(
            WriteResourceFile("ColorThemes/Look.ReaperTheme", "[REAPER]\nui_img=Look\n"));
        WriteResourceFile(std::string{kThemeImages} + "/item_bg.png", "plain");
        WriteResourceFile(std::string{kThemeImages} + "/item_bg_sel.png", "selected");
        WriteResourceFile(std::string{kThemeImages} + "/svg/toolbar_play.svg",
                          R"(<svg xmlns="http://www.w3.org/2000/svg" width="30" height="30">)"
                          R"(<rect width="30" height="30" fill="#0000ff"/></svg>)");
    }

    /// With its peaks, in the resource folder.
    std::string MakeMedia(const std::string& name)
    {
        WriteResourceFile(name + ".reapeaks", "peaks");
        return orvik::PathToUtf8(WriteResourceFile(name, "audio"));
    }

    Track& track = AddTrack(project(), "Vocals");
};

struct Case {
    const char* name;
    /// While the folder can still be written: the files that are there, and the start.
    void (*prepare)(ReadOnlyResources& test);
    void (*act)(ReadOnlyResources& test);
    /// The feature's own failure result.
    void (*expect)(ReadOnlyResources& test);
};

const Case kCases[] = {
    {"start-up",
     [](ReadOnlyResources& test) {
         test.InstallTheme();
         test.ReadyBrowserPanelDocking();
     },
     [](ReadOnlyResources& test) { test.StartExtension(); },
     [](ReadOnlyResources& test) {
         // Each setting is on its own: those that need no file are made all the same.
         EXPECT_EQ(test.host.config.Get("env_deffoc"), 1);
         EXPECT_EQ(test.host.mouseModifiers.Get("MM_CTX_MIDI_CCLANE", 4), "13");
         EXPECT_THAT(test.host.console, HasSubstr("Failed to render SVG to bitmap: toolbar_play"));
     }},
    {"switching the item images for God Mode",
     [](ReadOnlyResources& test) {
         test.InstallTheme();
         test.WriteResourceFile("reaper-kb.ini", "KEY 1 71 _ORVIK_GMODE 0\r\n");
         AddAudioItem(test.track, 1, 1).Select();
         test.project().Changed();
         test.StartExtension();
     },
     [](ReadOnlyResources& test) {
         const HeldKeys g{'G'};
         test.RunAction("ORVIK_GMODE");
         test.Tick(2);
     },
     [](ReadOnlyResources& test) {
         EXPECT_EQ(test.host.console.find("internal error"), std::string::npos);
     }},
    {"deleting items with their files",
     [](ReadOnlyResources& test) {
         AddAudioTake(AddEmptyItem(test.track, 0, 1), test.MakeMedia("take.wav")).name = "take";
         test.track.items.front()->Select();
         test.project().Changed();
         test.ReadyBrowserPanelDocking();
         test.StartExtension();
     },
     [](ReadOnlyResources& test) {
         test.host.boxes.Answer(Button::Ok);
         test.host.boxes.Answer(Button::Ok);
         test.RunAction("ORVIK_DEL_IT_MED");
     },
     [](ReadOnlyResources& test) {
         // The take goes all the same, and the failure is told once.
         EXPECT_TRUE(test.track.items.empty());
         ASSERT_EQ(test.host.boxes.Shown().size(), 2U);
         EXPECT_THAT(test.host.boxes.Shown()[1].text,
                     HasSubstr("Failed to delete one or more files."));
     }},
    {"deleting the last recording",
     [](ReadOnlyResources& test) {
         test.track.recordArmed = 1;
         test.project().Changed();
         test.ReadyBrowserPanelDocking();
         test.StartExtension();
         test.RunCommand(1013);
         test.Tick();
         test.Wait(1);
         test.RunCommand(1016);
         test.Tick();
         ASSERT_EQ(test.track.items.size(), 1U);
     },
     [](ReadOnlyResources& test) { test.RunAction("ORVIK_DLRI"); },
     [](ReadOnlyResources& test) { EXPECT_TRUE(test.track.items.empty()); }},
    {"a helper effect for an import",
     [](ReadOnlyResources& test) {
         test.ReadyBrowserPanelDocking();
         test.StartExtension();
         test.WriteResourceFile(
             "Sets/Saturated.als",
             LiveSetText(12,
                         TrackText("AudioTrack", 10, "Bus", -1,
                                   "<DeviceChain><Devices><Saturator/></Devices></DeviceChain>"),
                         SteadyTempo(120)));
     },
     [](ReadOnlyResources& test) {
         EXPECT_EQ(test.Open(test.host.resources.Path() / "Sets" / "Saturated.als"),
                   OpenResult::Opened);
     },
     [](ReadOnlyResources& test) {
         // With no placeholder to keep its place, the device is left out, but listed.
         ASSERT_EQ(test.project().TrackCount(), 1);
         EXPECT_EQ(test.project().Tracks().front()->effects.Count(), 0);
         EXPECT_THAT(test.host.console, HasSubstr("not yet supported.\n  \nSaturator\n"));
     }},
    {"the MIDI editor's toolbar height",
     [](ReadOnlyResources& test) {
         IniFile ini{test.host.resources.IniPath()};
         ini.Set("REAPER", "dockermode1", "1");
         ini.Set("midiedit", "toolbar_h", "40");
         ini.Save(test.host.resources.IniPath());
         Item& clip = AddMidiItem(test.track, 0, 2);
         test.project().Changed();
         test.StartExtension();
         test.windows().OpenMidiEditor(clip.takes.front()->Handle()).docked = true;
         test.Tick();
     },
     [](ReadOnlyResources& test) {
         SendMessageW(test.host.Get<MidiEditors>().active, WM_COMMAND, 2, 0);
     },
     [](ReadOnlyResources& test) {
         EXPECT_TRUE(IsWindowVisible(test.host.Get<MidiEditors>().active));
     }},
};

class EachWrite : public ReadOnlyResources, public testing::WithParamInterface<Case> {};

TEST_P(EachWrite, FailsAsItsFeatureSaysAndLeavesTheFilesAsTheyWere)
{
    const Case& c = GetParam();
    c.prepare(*this);
    const fs::path folder = host.resources.Path();
    const std::map<fs::path, std::string> before = FilesBelow(folder);
    host.Get<ReadOnlyFolders>().Add(folder);

    c.act(*this);
    Tick(Host::kSettlingTicks);

    EXPECT_FALSE(host.Get<ReadOnlyFolders>().Refused().empty()) << "nothing tried to write";
    EXPECT_EQ(FilesBelow(folder), before);
    EXPECT_THAT(host.console, Not(HasSubstr("internal error")));
    EXPECT_THAT(host.console, Not(HasSubstr("SAVED")));
    c.expect(*this);
}

INSTANTIATE_TEST_SUITE_P(ReadOnlyResourceFolder, EachWrite, testing::ValuesIn(kCases),
                         [](const auto& testInfo) {
                             std::string name;
                             for (const char* c = testInfo.param.name; *c; ++c) {
                                 if (std::isalnum(static_cast<unsigned char>(*c)))
                                     name += *c;
                             }
                             return name;
                         });

} // namespace
} // namespace standin
