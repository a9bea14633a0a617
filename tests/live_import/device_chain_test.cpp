/*
 * Imports chains of devices and checks the effects they become: their order, their nesting in
 * containers, and their values and envelopes. The helpers write pads and racks as text that can be
 * put inside one another, and a path of positions given to EffectAt leads back to each result.
 * Each rack becomes a container that holds one container per branch, so a path alternates between
 * rack, branch and device. Pending gives the log of an import under way, and FinishImport comes
 * before the checks of the console.
 */
#include "model/project/effect_catalog.h"
#include "tests/live_import/live_set_test.h"

#include <fmt/format.h>

#include <fstream>

namespace standin {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using DeviceChains = LiveSetTest;

// Takes the names the user sees, so a placeholder appears under its Live device's name and not as
// JS: Blank Fx.
std::vector<std::string> ShownNames(const EffectChain& chain)
{
    std::vector<std::string> names;
    names.reserve(chain.effects.size());
    for (const auto& effect : chain.effects)
        names.push_back(effect->ShownName());
    return names;
}

// The receiving note is also the pad's name, which lets a test tell pads apart. The ids 301 and
// 302 are what an envelope refers to, and they are the same in each pad written here.
std::string DrumBranch(int receivingNote, std::string_view devices, std::string_view volume = "1",
                       std::string_view pan = "0")
{
    return fmt::format(
        R"(<DrumBranch><Name><EffectiveName Value="Pad {0}"/></Name>)"
        R"(<DeviceChain><MidiToAudioDeviceChain><Devices>{1}</Devices></MidiToAudioDeviceChain></DeviceChain>)"
        R"(<MixerDevice>{2}{3}{4}</MixerDevice>)"
        R"(<BranchInfo><ReceivingNote Value="{0}"/><SendingNote Value="60"/></BranchInfo></DrumBranch>)",
        receivingNote, devices, LiveParam("Speaker", "true"), LiveParam("Volume", volume, "301"),
        LiveParam("Panorama", pan, "302"));
}

// With no switch given, the rack has no On parameter at all, which is not the same text as one
// that is switched on.
std::string DrumRack(std::string_view branches, std::string_view on = "")
{
    return fmt::format(
        R"(<DrumGroupDevice>{}<UserName Value=""/><Branches>{}</Branches></DrumGroupDevice>)", on,
        branches);
}

// Its only branch has the speaker off, so that branch's container should arrive bypassed while the
// rack around it does not have to.
std::string AudioRack(std::string_view devices)
{
    return fmt::format(
        R"(<AudioEffectGroupDevice><UserName Value="Sends"/><Branches><AudioEffectBranch>)"
        R"(<DeviceChain><AudioToAudioDeviceChain><Devices>{}</Devices></AudioToAudioDeviceChain></DeviceChain>)"
        R"(<MixerDevice>{}</MixerDevice></AudioEffectBranch></Branches></AudioEffectGroupDevice>)",
        devices, LiveParam("Speaker", "false"));
}

TEST_F(DeviceChains, KeepEveryDeviceInItsPlaceAndListThoseWithoutCounterpart)
{
    const Track& track = ImportDevices("<Eq8/><Saturator/><FilterEQ3/><Amp/><Saturator/>");

    EXPECT_THAT(ShownNames(track.effects),
                ElementsAre("VST: ReaEQ (Cockos)", "Saturator", "FilterEQ3", "Amp", "Saturator"));
    const Effect& placeholder = EffectAt(track, {1});
    EXPECT_EQ(placeholder.name, "JS: Blank Fx");
    EXPECT_TRUE(placeholder.bypassed);
    EXPECT_FALSE(placeholder.windowOpen);
    EXPECT_TRUE(std::filesystem::exists(EffectsFolder() / "Commutation" / "Blank_Fx.jsfx"));
    EXPECT_THAT(Pending().log, HasSubstr("Created script at "));
    FinishImport();
    // Saturator stands twice in the chain but once in this list, and the equaliser is missing from
    // it because it has a counterpart.
    EXPECT_THAT(host.console, HasSubstr("\n  \nSaturator\nFilterEQ3\nAmp\n"));
}

// A user may have edited the script, so the import must use the file it finds and not write its
// own over it.
TEST_F(DeviceChains, LeaveAScriptThatIsThereAsItIs)
{
    const std::string mine = "desc:Blank Fx\n// My own.\n";
    WriteResourceFile("Effects/Commutation/Blank_Fx.jsfx", mine);

    const Track& track = ImportDevices("<Saturator/>");

    EXPECT_EQ(EffectAt(track, {0}).ShownName(), "Saturator");
    std::ifstream file{EffectsFolder() / "Commutation" / "Blank_Fx.jsfx"};
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>{file}, {}), mine);
    EXPECT_THAT(Pending().log, HasSubstr("Script already exists at  "));
}

TEST_F(DeviceChains, LeaveNothingOfAScriptThatCannotBeWritten)
{
    // A plain file with the folder's name keeps the folder from being created, so writing the
    // script has to fail.
    WriteResourceFile("Effects/Commutation", "A file where the folder should be.");

    const Track& track = ImportDevices("<Saturator/><Eq8/>");

    // With no placeholder to load, the Saturator leaves no gap and the equaliser takes the first
    // position.
    EXPECT_THAT(ShownNames(track.effects), ElementsAre("VST: ReaEQ (Cockos)"));
    EXPECT_FALSE(std::filesystem::exists(EffectsFolder() / "Commutation" / "Blank_Fx.jsfx"));
    EXPECT_THAT(Pending().log, HasSubstr("WARNING: Could not load 'Blank."));
}

// The first pad has a note, volume, pan and envelope of its own, the second only defaults, to show
// which helpers a pad gets.
TEST_F(DeviceChains, BuildADrumRackAsParallelContainers)
{
    const std::string envelopes = LiveEnvelope(
        "301", R"(<FloatEvent Time="-63072000" Value="0.5"/><FloatEvent Time="4" Value="1"/>)");
    const Track& track = ImportDevices(
        DrumRack(DrumBranch(92, "<Eq8/>", "0.5", "-0.5") + DrumBranch(0, "<Eq8/>")), 12, envelopes);

    ASSERT_EQ(track.effects.Count(), 1);
    const Effect& rack = EffectAt(track, {0});
    EXPECT_EQ(rack.ShownName(), "Drum Rack");
    EXPECT_THAT(ShownNames(*rack.contents), ElementsAre("Pad 92", "Pad 0"));
    EXPECT_EQ(Setting(EffectAt(track, {0, 0}), "parallel"), "2");
    EXPECT_THAT(
        ShownNames(*EffectAt(track, {0, 0}).contents),
        ElementsAre("JS: Drum Rack Chain", "VST: ReaEQ (Cockos)", "JS: Volume/Pan Smoother"));
    // Receiving note 0 would give 128 - 0 = 128, which is no MIDI note, so this pad gets no note
    // filter and its chain starts with the equaliser.
    EXPECT_THAT(ShownNames(*EffectAt(track, {0, 1}).contents),
                ElementsAre("VST: ReaEQ (Cockos)", "JS: Volume/Pan Smoother"));

    const Effect& filter = EffectAt(track, {0, 0, 0});
    EXPECT_EQ(ParameterValue(filter, "Input Note"), 36);
    EXPECT_EQ(ParameterValue(filter, "Output Note"), 60);
    const Effect& smoother = EffectAt(track, {0, 0, 2});
    EXPECT_NEAR(ParameterValue(smoother, "Volume (dB)"), -6.02, 0.01);
    // Pan goes from Live's range of -1 to 1 to a percentage: -0.5 becomes -50.
    EXPECT_EQ(ParameterValue(smoother, "Pan"), -50);
    const Envelope* volume = smoother.FindParameterEnvelope(0);
    ASSERT_TRUE(volume);
    // The points are indexed next, so the test must stop here if there are fewer.
    ASSERT_EQ(volume->points.size(), 2U);
    // Envelope points need the same conversion as the fixed value: a factor of 0.5 is -6.02 dB,
    // and 1 is 0 dB.
    EXPECT_NEAR(volume->points[0].value, -6.02, 0.01);
    EXPECT_EQ(volume->points[1].value, 0);
    EXPECT_EQ(ParameterValue(EffectAt(track, {0, 1, 1}), "Volume (dB)"), 0);
}

// Live stores whether a rack is on, the host whether it is bypassed, so values and envelope points
// arrive inverted: true becomes 0 and false becomes 1.
TEST_F(DeviceChains, BypassARackThatLiveHasSwitchedOffAndFollowItsSwitch)
{
    const std::string envelopes = LiveEnvelope(
        "401", R"(<BoolEvent Time="-63072000" Value="true"/><BoolEvent Time="4" Value="false"/>)");
    const Track& track =
        ImportDevices(DrumRack(DrumBranch(92, "<Eq8/>"), LiveParam("On", "false")) +
                          DrumRack(DrumBranch(92, "<Eq8/>"), LiveParam("On", "true", "401")),
                      12, envelopes);

    const Effect& off = EffectAt(track, {0});
    EXPECT_TRUE(off.bypassed);
    EXPECT_FALSE(EffectAt(track, {0, 0}).bypassed) << "Its chain is on";
    const Effect& switched = EffectAt(track, {1});
    EXPECT_FALSE(switched.bypassed);
    const Envelope* bypass = switched.FindParameterEnvelope(switched.BypassParameter());
    ASSERT_TRUE(bypass);
    ASSERT_EQ(bypass->points.size(), 2U);
    EXPECT_EQ(bypass->points[0].value, 0);
    EXPECT_EQ(bypass->points[1].value, 1);
}

// A refused effect takes up no position, so what follows must be addressed by the effects really
// added and not by the devices read. Here the compressor is refused both before the rack and
// inside the pad. If it were counted, the rack inside and the gate after it would be looked for
// one place too far.
TEST_F(DeviceChains, AddressRacksInsideRacksAndAfterARefusedEffect)
{
    std::erase_if(InstalledEffects(),
                  [](const EffectType& type) { return type.name == "VST: ReaComp (Cockos)"; });
    const Track& track =
        ImportDevices("<Compressor2/>" +
                      DrumRack(DrumBranch(92, "<Compressor2/>" + AudioRack("<Eq8/>") + "<Gate/>")) +
                      "<Limiter/>");

    EXPECT_THAT(ShownNames(track.effects), ElementsAre("Drum Rack", "VST: ReaLimit (Cockos)"));
    EXPECT_THAT(ShownNames(*EffectAt(track, {0, 0}).contents),
                ElementsAre("JS: Drum Rack Chain", "Sends", "VST: ReaGate (Cockos)",
                            "JS: Volume/Pan Smoother"));
    // The path reads: drum rack, its pad, the second effect there after the note filter, and that
    // rack's only branch.
    const Effect& inner = EffectAt(track, {0, 0, 1, 0});
    EXPECT_TRUE(inner.bypassed) << "Its chain's speaker is off";
    EXPECT_THAT(ShownNames(*inner.contents),
                ElementsAre("VST: ReaEQ (Cockos)", "JS: Volume/Pan Smoother"));
    EXPECT_THAT(Pending().log, HasSubstr("WARNING: Could not load ReaComp plugin."));
}

// Far more racks than an import could sensibly nest, written as opening tags, one device and the
// matching closing tags. The import must cut the nesting and still go on to the gate after it.
TEST_F(DeviceChains, StopNestingRacksAtAFixedDepth)
{
    constexpr int kRacks = 10000;
    std::string devices;
    for (int i = 0; i < kRacks; ++i)
        devices +=
            R"(<AudioEffectGroupDevice><UserName Value="Deep"/><Branches><AudioEffectBranch><DeviceChain><AudioToAudioDeviceChain><Devices>)";
    devices += "<Eq8/>";
    for (int i = 0; i < kRacks; ++i)
        devices +=
            "</Devices></AudioToAudioDeviceChain></DeviceChain></AudioEffectBranch></Branches></AudioEffectGroupDevice>";

    const Track& track = ImportDevices(devices + "<Gate/>");

    EXPECT_THAT(ShownNames(track.effects), ElementsAre("Deep", "VST: ReaGate (Cockos)"));
    int depth = 0;
    // Each step goes down two containers, from a rack through its branch to the first effect
    // inside, so depth counts racks and not containers.
    for (const Effect* rack = &EffectAt(track, {0}); rack && rack->name == "Container";
         rack = rack->contents->At(0)->contents->At(0)) {
        ++depth;
    }
    // The exact limit is left open: ordinary nesting must survive, and 32 racks is the most
    // allowed.
    EXPECT_GT(depth, 5);
    EXPECT_LE(depth, 32);
    FinishImport();
    // The rack that was cut is reported as the user knows it.
    EXPECT_THAT(host.console, HasSubstr("\nDeep\n"));
    EXPECT_THAT(host.console, Not(HasSubstr("Branch")));
}

} // namespace
} // namespace standin
