/*
 * Imports small Live devices and checks what they become: delays turn into the taps of one delay
 * effect, Simplers and MultiSamplers into a sampler effect. The helpers write the device text,
 * ImportDevices turns it into a track, and EffectAt finds the effect by its position there.
 * Expected numbers are on the scale of the effect's own parameters, so a changed conversion shows
 * up as a wrong value even where the device still loads.
 */
#include "tests/live_import/live_set_test.h"

#include <fmt/format.h>

#include <cmath>

namespace standin {
namespace {

using testing::HasSubstr;
using DelaysAndSamplers = LiveSetTest;

// Joins one LiveParam text per pair, in the order given. The values are text and go in as written,
// so a caller chooses the exact digits the importer has to parse.
std::string Params(std::initializer_list<std::pair<const char*, const char*>> values)
{
    std::string text;
    for (const auto& [name, value] : values)
        text += LiveParam(name, value);
    return text;
}

// One device text and the single parameter it is judged by. The parameter is an index into the
// effect's whole list, so it depends on the order in which the taps are laid out.
struct TapCase {
    const char* what;
    std::string device;
    int parameter;
    double expected;
};

// Times are scaled to 10,000 ms: 250 ms gives 0.025 and 300 ms gives 0.03. Indices 3, 13 and 23
// hold the times of the first three taps, ten apart. The third ping-pong tap comes after three
// delays of 200 ms, so 600 ms gives 0.06. The linked delay names only its left time, 0.5 s, and
// the second tap must still get it as 0.05. Where a device gives a dry volume instead of a mix,
// 0.25 dry becomes 0.75 wet.
TEST_F(DelaysAndSamplers, LayTheDelaysOutAsTaps)
{
    // The host appends its own parameters after the 82 of the effect, and the mix is the second of
    // these, at index 83.
    constexpr int kOwnParameters = 82;
    constexpr int kWet = kOwnParameters + 1;
    const TapCase cases[] = {
        {"stereo time",
         "<CrossDelay>" + Params({{"SyncModeLeft", "false"}, {"MsDelayLeft", "250"}}) +
             "</CrossDelay>",
         3, 0.025},
        {"stereo feedback", "<CrossDelay>" + Params({{"Feedback", "0.5"}}) + "</CrossDelay>", 15,
         0.2625},
        {"stereo right pan", "<CrossDelay>" + Params({{"DryWet", "0.3"}}) + "</CrossDelay>", 21,
         1.0},
        {"stereo mix", "<CrossDelay>" + Params({{"DryWet", "0.3"}}) + "</CrossDelay>", kWet, 0.3},
        {"linked delay",
         "<Delay>" +
             Params({{"DelayLine_PingPong", "false"},
                     {"DelayLine_Link", "true"},
                     {"DelayLine_SyncL", "false"},
                     {"DelayLine_TimeL", "0.5"}}) +
             "</Delay>",
         13, 0.05},
        {"unsynced ping-pong third tap",
         "<PingPongDelay>" + Params({{"DelayModeSwitch", "false"}, {"MsDelayTime", "200"}}) +
             "</PingPongDelay>",
         23, 0.06},
        {"ping-pong volume", "<PingPongDelay>" + Params({{"Feedback", "0.5"}}) + "</PingPongDelay>",
         30, 0.125},
        {"ping-pong filter",
         "<PingPongDelay>" + Params({{"MidFreq", "1000"}, {"BandWidth", "2"}}) + "</PingPongDelay>",
         7, 0.025},
        {"three lines, first on",
         "<FilterDelay>" +
             Params({{"On1", "true"}, {"DelayTimeSwitch1", "false"}, {"DelayTime1", "300"}}) +
             "</FilterDelay>",
         3, 0.03},
        {"three lines, second off", "<FilterDelay>" + Params({{"On1", "true"}}) + "</FilterDelay>",
         12, 0.0},
        {"three lines, mix", "<FilterDelay>" + Params({{"DryVolume", "0.25"}}) + "</FilterDelay>",
         kWet, 0.75},
        {"echo, linked",
         "<Echo>" +
             Params({{"ChannelMode", "0"},
                     {"Delay_TimeLink", "true"},
                     {"Delay_SyncL", "true"},
                     {"Delay_SyncModeL", "3"},
                     {"Delay_SyncedSixteenthL", "6"}}) +
             "</Echo>",
         14, 3.0 / 256},
        {"delay of no layout", "<Delay/>", kWet, 0.5},
    };
    for (const TapCase& test : cases) {
        // Names the row in a failure message, as the rows share the same checks.
        SCOPED_TRACE(test.what);
        const Effect& delay = EffectAt(ImportDevices(test.device), {0});
        // Counts the host's three added parameters too. If the effect had another number of its
        // own, the indices in the table would point at the wrong values.
        EXPECT_EQ(delay.parameters.size(), std::size_t{kOwnParameters + 3});
        EXPECT_NEAR(delay.Parameter(test.parameter)->value, test.expected, 1e-6);
        // The stored program has the same length whatever the layout, even for a delay that gives
        // no settings.
        EXPECT_EQ(Setting(delay, "vst_chunk_program").size(), 512U);
    }
}

// Writes a sampler with one sample part: 44,100 frames at 44,100 Hz, so one second. The start of
// 0.25 and length of 0.5 are shares of that second, which leaves a part of 500 ms. The kind names
// both the opening and the closing tag, and the globals go in unchecked as raw text.
std::string Sampler(std::string_view kind, std::string_view globals = "")
{
    return fmt::format(
        R"(<{0}>{1}<Player><MultiSampleMap><SampleParts><MultiSamplePart>)"
        R"(<SampleRef><FileRef><Path Value=""/></FileRef><DefaultDuration Value="44100"/>)"
        R"(<DefaultSampleRate Value="44100"/></SampleRef><SampleStart Value="0"/><SampleEnd Value="44100"/>)"
        R"(<Volume Value="1"/><RootKey Value="60"/></MultiSamplePart></SampleParts></MultiSampleMap>)"
        R"(<LoopModulators><SampleStart><Manual Value="0.25"/></SampleStart>)"
        R"(<SampleLength><Manual Value="0.5"/></SampleLength><LoopOn><Manual Value="false"/></LoopOn>)"
        R"(</LoopModulators></Player><VolumeAndPan>{2}<Envelope>{3}</Envelope></VolumeAndPan>)"
        R"(<Globals>{4}</Globals></{0}>)",
        kind, LiveParam("On", "true"),
        Params({{"Volume", "-12"}, {"VolumeVelScale", "1"}, {"Panorama", "-1"}}),
        Params({{"ReleaseTime", "3000"}, {"SustainLevel", "0"}}), globals);
}

// The sample path is empty, so the effect must fall back to a file named Empty.wav and the log
// must say so, while the other settings still arrive.
TEST_F(DelaysAndSamplers, PlayASimplersPartOfItsSample)
{
    const Effect& sampler = EffectAt(ImportDevices(Sampler("OriginalSimpler")), {0});

    EXPECT_THAT(Setting(sampler, "FILE0"), HasSubstr("Empty.wav"));
    EXPECT_EQ(Setting(sampler, "MODE"), "2");
    EXPECT_EQ(ParameterValue(sampler, "Sample start offset"), 0.25);
    // The device gives a length but the effect wants an end: 0.25 + 0.5 = 0.75.
    EXPECT_EQ(ParameterValue(sampler, "Sample end offset"), 0.75);
    EXPECT_NEAR(ParameterValue(sampler, "Gain for minimum velocity"), 0.0733, 1e-4);
    EXPECT_NEAR(ParameterValue(sampler, "Volume"), std::pow(10.0, 10.7 / 20), 1e-9);
    EXPECT_EQ(ParameterValue(sampler, "Pan"), 0.0);
    // The device asks for 3000 ms, cut to the part's 500 ms. The parameter counts in units of 2000
    // ms, so 500 / 2000 = 0.25.
    EXPECT_EQ(ParameterValue(sampler, "Release"), 0.25) << "The part lasts 500 ms";
    // A sustain level of zero has no finite value in decibels, so the expected gain is a floor of
    // -70 dB: 10^(-70/20) = 10^-3.5.
    EXPECT_NEAR(ParameterValue(sampler, "Sustain"), std::pow(10.0, -3.5), 1e-12);
    EXPECT_EQ(ParameterValue(sampler, "Pitch for start note"), 0.125);
    EXPECT_EQ(ParameterValue(sampler, "Max voices"), 0.3125);
    EXPECT_THAT(Pending().log, HasSubstr("Could not determine Sample from Simpler"));
}

// Differs from the Simpler in the voices, which come from its globals. Volume and start offset
// must come out the same for both kinds.
TEST_F(DelaysAndSamplers, GiveAMultiSamplerItsOwnDefaults)
{
    const Effect& sampler =
        EffectAt(ImportDevices(Sampler("MultiSampler", R"(<NumVoices Value="14"/>)")), {0});

    EXPECT_EQ(ParameterValue(sampler, "Max voices"), 1.9375);
    EXPECT_NEAR(ParameterValue(sampler, "Volume"), std::pow(10.0, 10.7 / 20), 1e-9);
    EXPECT_EQ(ParameterValue(sampler, "Sample start offset"), 0.25);
}

/// A sample whose duration the set does not give still loops as the device does, and is released as
/// long as the device says: only a part's known length cuts the release short.
TEST_F(DelaysAndSamplers, KeepTheLoopAndReleaseOfASampleWithoutDuration)
{
    for (const bool isLooped : {false, true}) {
        SCOPED_TRACE(isLooped ? "looped" : "not looped");
        std::string device = Sampler("OriginalSimpler");
        const std::string_view duration = R"(<DefaultDuration Value="44100"/>)";
        // The search text must match what Sampler writes, character for character. If it is not
        // found, erase throws and the test fails instead of importing an unchanged device.
        device.erase(device.find(duration), duration.size());
        if (isLooped) {
            const std::string_view off = R"(<LoopOn><Manual Value="false"/>)";
            device.replace(device.find(off), off.size(), R"(<LoopOn><Manual Value="true"/>)");
        }
        // Deleting the first track moves the next one to index 0, so this ends when none is left
        // and the second pass starts without the first pass's track.
        while (MediaTrack* track = reaper::GetTrack(nullptr, 0))
            reaper::DeleteTrack(track);

        const Effect& sampler = EffectAt(ImportDevices(device), {0});

        EXPECT_EQ(ParameterValue(sampler, "Loop (requires note-offs)"), isLooped ? 1.0 : 0.0);
        // The full 3000 ms, uncut: 3000 / 2000 = 1.5.
        EXPECT_EQ(ParameterValue(sampler, "Release"), 1.5);
    }
}

} // namespace
} // namespace standin
