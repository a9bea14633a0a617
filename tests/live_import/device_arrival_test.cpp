/*
 * Opens whole set files through the running extension and checks that helper effects reach the
 * project, or that the user is told when they cannot. The first test starts from a host without
 * the scripts and repeats the import for several host versions and browser states. The second
 * takes away the places where devices could go and reads the report in the console.
 */
#include "gui/read_only_folders.h"
#include "gui/tool_windows.h"
#include "model/project/effect_catalog.h"
#include "tests/live_import/live_set_test.h"
#include "tests/support/dll_test.h"

#include <fmt/format.h>

namespace standin {
namespace {

using testing::Contains;
using testing::HasSubstr;

// Looks at the open project itself, so a test has to open a set before it calls EffectAt.
class DeviceArrival : public DllTest {
protected:
    /// The effect at a path of positions, from the first track's chain inward.
    const Effect& EffectAt(std::initializer_list<int> path)
    {
        return standin::EffectAt(*project().Tracks().at(0), path);
    }

    /// As a host that was never given our scripts.
    void ForgetHelperScripts()
    {
        // The folder goes first and the rescan follows, so that the list of known effects loses
        // the scripts too. Without the rescan the host would still know effects whose files are
        // gone.
        std::filesystem::remove_all(host.resources.Path() / "Effects");
        RescanEffectScripts(host.resources.Path());
    }
};

/// A drum pad that plays note 36 as 60, through a Utility at half gain and a device that has no
/// counterpart.
std::string DrumPadSet()
{
    // The receiving note counts down from 128, so 92 stands for note 36. The gain of 0.5 is a
    // factor, which the helper effect shows as 20 * log10(0.5) = -6.02 dB.
    const std::string devices = fmt::format(
        R"(<DrumGroupDevice><Branches><DrumBranch><Name><EffectiveName Value="Kick"/></Name>)"
        R"(<DeviceChain><MidiToAudioDeviceChain><Devices><StereoGain>{}{}</StereoGain><Saturator/>)"
        R"(</Devices></MidiToAudioDeviceChain></DeviceChain><MixerDevice>{}</MixerDevice>)"
        R"(<BranchInfo><ReceivingNote Value="92"/><SendingNote Value="60"/></BranchInfo>)"
        R"(</DrumBranch></Branches></DrumGroupDevice>)",
        LiveParam("Gain", "0.5"), LiveParam("Mute", "true"), LiveParam("Speaker", "true"));
    return LiveSetWithTrack(devices);
}

TEST_F(DeviceArrival, HelperEffectsArriveOnHostsThatRescanAndOnThoseThatCannot)
{
    struct Case {
        const char* version;
        bool isBrowserOpen;
    };
    constexpr Case kCases[] = {{"7.14/x64", true}, {"7.14/x64", false}, {"7.42/x64", false}};
    StartExtension();
    const std::filesystem::path set = WriteResourceFile("Sets/Pads.als", DrumPadSet());

    for (const Case& each : kCases) {
        SCOPED_TRACE(
            fmt::format("{}, browser {}", each.version, each.isBrowserOpen ? "open" : "closed"));
        // Needed before each case, as the import before it leaves its scripts behind and the next
        // would find them already there.
        ForgetHelperScripts();
        host.version = each.version;
        // The command toggles the browser, so it is sent only when the present state is not the
        // one wanted. The second case closes what the first had open.
        if (each.isBrowserOpen != (windows().FxBrowser() != nullptr))
            reaper::Main_OnCommand(40271, 0);
        ASSERT_EQ(Open(set), OpenResult::Opened);

        // The note filter, the utility, the placeholder and the pad's own volume and pan make
        // four.
        ASSERT_THAT(EffectAt({0, 0}).contents->Count(), 4);
        const Effect& filter = EffectAt({0, 0, 0});
        EXPECT_EQ(filter.name, "JS: Drum Rack Chain");
        EXPECT_EQ(ParameterValue(filter, "Input Note"), 36);
        EXPECT_EQ(ParameterValue(filter, "Output Note"), 60);
        const Effect& utility = EffectAt({0, 0, 1});
        EXPECT_EQ(utility.name, "JS: Volume Utility");
        EXPECT_NEAR(ParameterValue(utility, "Coarse Gain (dB)"), -6.02, 0.01);
        EXPECT_EQ(ParameterValue(utility, "Mute"), 1);
        const Effect& placeholder = EffectAt({0, 0, 2});
        EXPECT_EQ(placeholder.name, "JS: Blank Fx");
        // The placeholder carries the Live device's name, so the user can see what is missing at
        // that position.
        EXPECT_EQ(placeholder.ShownName(), "Saturator");
        EXPECT_TRUE(placeholder.bypassed);
        if (each.isBrowserOpen) {
            EXPECT_THAT(windows().FxBrowser()->ListedEffects(), Contains("JS: Drum Rack Chain"))
                << "The browser rescanned";
        }
    }
}

// Each device fails for its own reason: ReaEQ is not installed, the scripts for the unknown
// devices and the utility cannot be written, and the plug-in is absent. Plug-ins are reported
// apart from Live's own devices.
TEST_F(DeviceArrival, EveryDeviceThatFindsNoPlaceIsReported)
{
    std::erase_if(InstalledEffects(),
                  [](const EffectType& type) { return type.name == "VST: ReaEQ (Cockos)"; });
    std::string devices;
    std::string kinds;
    for (int i = 0; i < 30; ++i) {
        // The letters run out after 26, so the last four become DeviceAAgain to DeviceDAgain. The
        // names have to differ, since a kind that occurs twice is listed once.
        const std::string kind =
            fmt::format("Device{}{}", static_cast<char>('A' + i % 26), i < 26 ? "" : "Again");
        devices += fmt::format("<{}/>", kind);
        kinds += kind + "\n";
    }
    devices += "<Eq8/><StereoGain/>"
               "<PluginDevice><PluginDesc><VstPluginInfo><PlugName Value=\"Absent Synth\"/>"
               "</VstPluginInfo></PluginDesc></PluginDevice>";
    StartExtension();
    const std::filesystem::path set =
        WriteResourceFile("Sets/Unplaced.als", LiveSetWithTrack(devices));
    // Makes the scripts folder unwritable for the import. The set itself lies in another folder.
    host.Get<ReadOnlyFolders>().Add(host.resources.Path() / "Effects");

    ASSERT_EQ(Open(set), OpenResult::Opened);

    EXPECT_EQ(project().Tracks().at(0)->effects.Count(), 0);
    EXPECT_THAT(host.console, HasSubstr("not available. Things may not sound as desired.\n  \n"
                                        "Absent Synth\n"));
    // One unbroken text, so a device that is left out, repeated or out of order fails the check.
    EXPECT_THAT(host.console, HasSubstr("not yet supported.\n  \n" + kinds + "Eq8\nStereoGain\n"));
}

} // namespace
} // namespace standin
