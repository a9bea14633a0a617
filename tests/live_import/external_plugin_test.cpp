/*
 * Imports sets that hold plug-in devices and checks which installed effect each one becomes, what
 * state, bypass and envelopes it carries, and what the user is told about those that are not
 * installed. A test first fills the list of installed effects, then builds device XML and imports
 * it. Devices of an ordinary track are there at once, whereas the master's devices and the console
 * report come with the deferred steps that FinishImport runs.
 */
#include "live_import/external_plugin.h"

#include "live_import/import_hook.h"
#include "model/project/effect_catalog.h"
#include "tests/live_import/live_set_test.h"

#include <fmt/format.h>

namespace standin {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using ExternalPlugins = LiveSetTest;

// Must be called before the import, which looks plug-ins up in this shared list. The two
// parameters give the automated parameter with index 1 something to land on.
void InstallPlugin(const std::string& name, const std::string& file)
{
    InstalledEffects().push_back({name, file, {{"Cutoff", 0.5}, {"Resonance", 0.5}}});
}

// The one parameter has the fixed id 1 and the automation target 21, so an envelope for "21"
// drives parameter 1, and one for onTarget drives the device's on switch. Two such devices in one
// set would share target 21.
std::string VstDevice(std::string_view name, std::string_view on = "true",
                      std::string_view onTarget = "", std::string_view buffer = "")
{
    return fmt::format(
        R"(<PluginDevice>{}<PluginDesc><VstPluginInfo><PlugName Value="{}"/><Path Value=""/>)"
        R"(<Preset><VstPreset><Buffer>{}</Buffer></VstPreset></Preset></VstPluginInfo></PluginDesc>)"
        R"(<ParameterList><PluginFloatParameter><ParameterId Value="1"/><ParameterValue>)"
        R"(<Manual Value="0.2"/><AutomationTarget Id="21"/></ParameterValue></PluginFloatParameter>)"
        R"(</ParameterList></PluginDevice>)",
        LiveParam("On", on, onTarget), name, buffer);
}

TEST_F(ExternalPlugins, FindANamelessPlugInByItsIdAndGiveItItsState)
{
    InstallPlugin("VST3i: Synth (Maker)", "Synth.vst3");
    // The device below carries no name, just the id 0a1b-2c3d. Without its hyphen and in capitals
    // that is 0A1B2C3D, the text after the brace in this line, which leads on to the name under
    // which the plug-in is installed.
    WriteResourceFile("reaper-vstplugins64.ini",
                      "[vstcache]\nSynth.vst3=00AABB,1234{0A1B2C3D,Synth (Maker)!!!VSTi\n");
    const std::string device =
        R"(<PluginDevice><SourceContext><Value><BranchSourceContext>)"
        R"(<BranchDeviceId Value="device:vst3:instr:0a1b-2c3d?n=x"/></BranchSourceContext></Value>)"
        R"(</SourceContext><PluginDesc><VstPluginInfo><Preset><VstPreset><Buffer>4a 4B</Buffer>)"
        R"(</VstPreset></Preset></VstPluginInfo></PluginDesc></PluginDevice>)";

    const Effect& synth = EffectAt(ImportDevices(device), {0});

    EXPECT_EQ(synth.name, "VST3i: Synth (Maker)");
    // The buffer is hex text in mixed case with a blank inside: 4a 4B are the bytes J and K, which
    // Base64 writes as Sks=.
    EXPECT_EQ(Setting(synth, "vst_chunk"), "Sks=");
    EXPECT_THAT(Pending().log, HasSubstr("Trying By ID: Synth (Maker)"));
}

TEST_F(ExternalPlugins, KeepTheBypassAndTheEnvelopesOnAPlugInInsideARack)
{
    InstallPlugin("VST: Filter (Maker)", "Filter.dll");
    const std::string rack =
        R"(<AudioEffectGroupDevice><Branches><AudioEffectBranch><DeviceChain><AudioToAudioDeviceChain><Devices>)" +
        VstDevice("Filter (Maker)", "false", "22") +
        R"(</Devices></AudioToAudioDeviceChain></DeviceChain><MixerDevice>)" +
        LiveParam("Speaker", "true") +
        R"(</MixerDevice></AudioEffectBranch></Branches></AudioEffectGroupDevice>)";
    const std::string envelopes =
        LiveEnvelope("21", R"(<FloatEvent Time="0" Value="0.25"/>)") +
        LiveEnvelope("22",
                     R"(<BoolEvent Time="0" Value="false"/><BoolEvent Time="4" Value="true"/>)");

    const Track& track = ImportDevices("<Eq8/>" + rack, 11, envelopes);

    // The path reads from the outside in: device 1 of the track is the rack, since Eq8 takes place
    // 0, then its branch 0, then that branch's device 0.
    const Effect& filter = EffectAt(track, {1, 0, 0});
    EXPECT_EQ(filter.name, "VST: Filter (Maker)");
    EXPECT_TRUE(filter.bypassed);
    ASSERT_TRUE(filter.FindParameterEnvelope(filter.BypassParameter()));
    // The set automates "on" and the effect keeps "bypassed", so a switch that is false makes a
    // bypassed effect. Both switch events must arrive as points.
    EXPECT_EQ(filter.FindParameterEnvelope(filter.BypassParameter())->points.size(), 2U);
    ASSERT_TRUE(filter.FindParameterEnvelope(1));
    // Envelopes belong to the plug-in that owns the targets, not to the rack around it or the
    // device beside it.
    EXPECT_TRUE(EffectAt(track, {1}).envelopes.empty());
    EXPECT_TRUE(EffectAt(track, {0}).envelopes.empty());
}

TEST_F(ExternalPlugins, NameAMissingPlugInByWhatTheSetKnowsOfIt)
{
    const std::string vst3 =
        R"(<PluginDevice><PluginDesc><Vst3PluginInfo><Name Value="Delay Deluxe"/></Vst3PluginInfo></PluginDesc></PluginDevice>)";
    const std::string nameless =
        R"(<PluginDevice><SourceContext><Value><BranchSourceContext><BranchDeviceId Value="device:vst:audiofx:77"/>)"
        R"(</BranchSourceContext></Value></SourceContext></PluginDevice>)";

    const Track& track = ImportDevices(vst3 + VstDevice("Delay") + nameless);

    EXPECT_EQ(EffectAt(track, {0}).ShownName(), "Delay Deluxe");
    // A missing plug-in still takes its place in the chain, as a bypassed effect that shows the
    // set's name for it.
    EXPECT_TRUE(EffectAt(track, {0}).bypassed);
    FinishImport();
    // The names follow the order of the devices. A device with neither name nor path is listed by
    // its whole id text.
    EXPECT_THAT(host.console, HasSubstr("\n  \nDelay Deluxe\nDelay\ndevice:vst:audiofx:77\n"));
}

TEST_F(ExternalPlugins, AddTheMastersPlugInsOnTheNextStepAndReportTheMissingWithTheRest)
{
    InstallPlugin("VST: Glue (Maker)", "Glue.dll");
    const std::string audioUnit =
        R"(<AuPluginDevice><PluginDesc><AuPluginInfo><Name Value="Pro Q"/>)"
        R"(</AuPluginInfo></PluginDesc></AuPluginDevice>)";
    Import(LiveSetWithTrack("<Saturator/>", 12, "",
                            VstDevice("Glue (Maker)") + VstDevice("Ghost") + audioUnit));
    EXPECT_EQ(project().Master().effects.Count(), 0);
    EXPECT_EQ(host.console, "") << "The report waits for the master's plug-ins";

    FinishImport();

    std::vector<std::string> names;
    for (const auto& effect : project().Master().effects.effects)
        names.push_back(effect->ShownName());
    // The missing ones hold their places among the found, so the chain keeps the order of the set.
    EXPECT_THAT(names, ElementsAre("VST: Glue (Maker)", "Ghost", "Pro Q"));
    // Devices that are not supported come under a heading of their own, after the external ones,
    // although the Saturator's track was imported before the master's plug-ins.
    EXPECT_EQ(host.console, "The following external effects were in the project file and are not "
                            "available. Things may not sound as desired.\n  \nGhost\nPro Q\n  \n"
                            "Ableton plugins that are present in the source project but are "
                            "not yet supported.\n  \nSaturator\n");
}

TEST(DeviceIds, SplitIntoFourFields)
{
    using orvik::live::ParseDeviceId;
    // The id is the fourth field between colons. What follows the question mark is cut off,
    // hyphens go and letters become capitals.
    EXPECT_EQ(ParseDeviceId("device:vst3:instr:0a1b-2c3d?n=x")->id, "0A1B2C3D");
    EXPECT_EQ(ParseDeviceId("device:vst:audiofx:1315513405?n=Driver")->id, "1315513405");
    // Three fields and five are both refused, and so is a first field other than "device".
    EXPECT_FALSE(ParseDeviceId("device:vst3:instr"));
    EXPECT_FALSE(ParseDeviceId("device:vst3:instr:1:2"));
    EXPECT_FALSE(ParseDeviceId("plugin:vst3:instr:12"));
}

} // namespace
} // namespace standin
