/*
 * Feeds small pieces of device XML through the import and checks the REAPER effects that come out.
 * Device wraps parameters in a device element, ImportDevices imports it in a set of the given Live
 * version and hands back the track, and EffectAt picks an effect from that track. The tests then
 * read parameter values, settings, bypass and envelopes from the effect, or the pending log.
 * Values and their automation are checked separately, because a parameter's static value and its
 * envelope points can use different scales. The side-chain test instead builds its whole set and
 * calls Import, as it needs a second track to send from.
 */
#include "live_import/effect_placement.h"
#include "tests/live_import/live_set_test.h"

#include <fmt/format.h>

#include <cmath>

namespace standin {
namespace {

using testing::DoubleEq;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using Translators = LiveSetTest;

// The parameters are joined in order and inserted as they are, so a caller may pass any XML
// fragment, such as a whole SideChain element, beside what LiveParam writes. Device("Gate",
// {"<A/>", "<B/>"}) gives <Gate><A/><B/></Gate>.
std::string Device(std::string_view kind, std::initializer_list<std::string> parameters)
{
    std::string inner;
    for (const std::string& parameter : parameters)
        inner += parameter;
    return fmt::format("<{0}>{1}</{0}>", kind, inner);
}

// One row of the table: a device with its Live parameters, and the value that one parameter of the
// substitute must then have.
struct StaticCase {
    const char* what;
    std::string device;
    // The name on the side of the REAPER plug-in, which may differ from Live's: the compressor's
    // Gain is looked up as Wet.
    std::string_view parameter;
    double expected;
    // The version matters because the same element can change its unit: StereoGain's Gain of 0.5
    // is a factor in Live 12 and comes out as 20 * log10(0.5) = -6.0206 dB, while Live 9's -6 is
    // in decibels already and stays -6. Rows that give no version are Live 12.
    int version = 12;
};

TEST_F(Translators, ConvertTheStaticValues)
{
    // Some rows follow from a short sum. A ratio of 4 becomes (4 - 1) / 100 = 0.03, and a gain of
    // 6 dB becomes 10^(6/20) = 1.9953. Others pin the edges: a gain of 1e300 dB, whose factor
    // would overflow, must fall back to unity, a utility width of 2.5 stops at 200 instead of 250,
    // and Mono wins over a width of 1.5 and gives 0. The two make-up rows differ only in the
    // SideChain element, and without it the make-up gain stays off.
    const StaticCase cases[] = {
        {"compressor ratio", Device("Compressor2", {LiveParam("Ratio", "4")}), "Ratio", 0.03},
        {"compressor gain", Device("Compressor2", {LiveParam("Gain", "6")}), "Wet", 1.9953},
        {"compressor gain past any range", Device("Compressor2", {LiveParam("Gain", "1e300")}),
         "Wet", 1.0},
        {"compressor look-ahead", Device("Compressor2", {LiveParam("LookAhead", "2")}), "Pre-comp",
         0.04},
        {"gate hold", Device("Gate", {LiveParam("Hold", "2500")}), "Hold", 1.0},
        {"gate hysteresis", Device("Gate", {LiveParam("Gain", "-6")}), "Hysteresis", 0.5012},
        {"limiter threshold", Device("Limiter", {LiveParam("Gain", "0")}), "Threshold", 60.0 / 72},
        {"limiter release", Device("Limiter", {LiveParam("Release", "3000")}), "Release", 1.0},
        {"reverb decay", Device("Reverb", {LiveParam("DecayTime", "2000")}), "Room size", 0.8},
        {"reverb width", Device("Reverb", {LiveParam("StereoSeparation", "110")}), "Width", 0.75},
        {"reverb wet",
         Device("Reverb", {LiveParam("MixDirect", "0.7"), LiveParam("MixReflect", "1"),
                           LiveParam("MixDiffuse", "1")}),
         "Wet", 0.3170},
        {"reverb direct", Device("Reverb", {LiveParam("MixDirect", "0.7")}), "Direct", 0.7},
        {"reverb dampening", Device("Reverb", {LiveParam("MixDiffuse", "0.4")}), "Dampening", 0.2},
        {"compressor make-up, own track",
         Device("Compressor2", {LiveParam("GainCompensation", "true"),
                                "<SideChain>" + LiveParam("OnOff", "false") + "</SideChain>"}),
         "Auto Make Up Gain", 1.0},
        {"compressor make-up, no side-chain element",
         Device("Compressor2", {LiveParam("GainCompensation", "true")}), "Auto Make Up Gain", 0.0},
        {"gate pre-open", Device("Gate", {LiveParam("LookAhead", "1")}), "Pre-open", 0.006},
        {"reverb low-pass",
         Device("Reverb", {LiveParam("ShelfHighOn", "true"), LiveParam("ShelfHiFreq", "5000"),
                           LiveParam("ShelfHiGain", "0.6")}),
         "Lowpass", 0.625},
        {"pitcher", Device("MidiPitcher", {LiveParam("Pitch", "7")}), "Transpose", 7.0},
        {"utility gain", Device("StereoGain", {LiveParam("Gain", "0.5")}), "Coarse Gain (dB)",
         -6.0206},
        {"utility balance", Device("StereoGain", {LiveParam("Balance", "-0.25")}), "Panorama", -25},
        {"utility width", Device("StereoGain", {LiveParam("StereoWidth", "1.5")}), "Width (%)",
         150},
        {"utility width limit", Device("StereoGain", {LiveParam("StereoWidth", "2.5")}),
         "Width (%)", 200},
        {"utility mono",
         Device("StereoGain", {LiveParam("StereoWidth", "1.5"), LiveParam("Mono", "true")}),
         "Width (%)", 0},
        {"utility stereo", Device("StereoGain", {LiveParam("ChannelMode", "1")}), "Input", 0},
        {"utility left", Device("StereoGain", {LiveParam("ChannelMode", "0")}), "Input", 1},
        {"Live 9 utility gain", Device("StereoGain", {LiveParam("Gain", "-6")}), "Coarse Gain (dB)",
         -6, 9},
        {"Live 9 utility pan", Device("StereoGain", {LiveParam("Panorama", "0.5")}), "Panorama", 50,
         9},
        {"Live 9 utility width", Device("StereoGain", {LiveParam("StereoSeparation", "0.5")}),
         "Width (%)", 50, 9},
    };
    for (const StaticCase& test : cases) {
        SCOPED_TRACE(test.what);
        const Track& track = ImportDevices(test.device, test.version);
        // The tolerance is absolute, which is why expected values rounded to four decimals, such
        // as 1.9953 for 1.99526, are close enough.
        EXPECT_NEAR(ParameterValue(EffectAt(track, {0}), test.parameter), test.expected, 1e-4);
    }
}

TEST_F(Translators, NameEachEffectInTheLogAsTheyAddIt)
{
    struct Case {
        std::string device;
        // What follows the effect's number in the log, up to where the check stops; the number
        // itself is put in front when the case runs.
        std::string_view line;
    };
    // The empty sampler elements show the order of work: the substitute is added and logged first,
    // and the error about the lacking nodes comes on the line after it. The pitcher is switched
    // off in the set, so its line ends in BYPASSED.
    const Case cases[] = {
        {"<Compressor2/>",
         ": Adding ReaComp as substitute for Compressor; NOTE: EXPANSION mode not supported "
         "(verification: plugin 0 is \"VST: ReaComp (Cockos)\")"},
        {"<Gate/>", ": Adding ReaGate as substitute for Gate (verification: plugin 0 is \"VST: "
                    "ReaGate (Cockos)\")"},
        {"<Limiter/>", ": Adding ReaLimit as substitute for Limiter (verification: plugin 0 is "
                       "\"VST: ReaLimit (Cockos)\")"},
        {"<Reverb/>", ": Adding ReaVerbate as substitute for Reverb (verification: plugin 0 is "
                      "\"VST: ReaVerbate (Cockos)\")"},
        {Device("MidiPitcher", {LiveParam("On", "false")}),
         " (verification: plugin 0 is \"VSTi: ReaControlMIDI (Cockos)\") BYPASSED"},
        {"<Echo/>", ": Adding ReaDelay as substitute for Echo (verification: plugin 0 is \"VST: "
                    "ReaDelay (Cockos)\")"},
        {"<OriginalSimpler/>",
         ": Adding ReaSamplOmatic5000 as substitute for OriginalSimpler "
         "(verification: plugin 0 is \"VSTi: ReaSamplOmatic5000 (Cockos)\")"
         "\nERROR: Could not find essential nodes (MultiSamplePart, Envelope, "
         "Globals) in OriginalSimpler XML. Aborting conversion."},
        {"<MultiSampler/>", ": Adding ReaSamplOmatic5000 as substitute for MultiSampler "
                            "(verification: plugin 0 is \"VSTi: ReaSamplOmatic5000 (Cockos)\")"
                            "\nERROR: Could not find essential nodes (MultiSamplePart, Envelope, "
                            "Globals) in MultiSampler XML. Aborting conversion."},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.device);
        // Must be read before the import, since the log line is expected to carry the number as it
        // stood then.
        const int number = orvik::live::FxNumber();
        ImportDevices(test.device);
        EXPECT_THAT(Pending().log, HasSubstr(fmt::format("\n        FX {}{}", number, test.line)));
    }
    // The equaliser stands outside the table because its line has another shape: one space of
    // indent, and the number joined to FX and followed by a colon.
    const int number = orvik::live::FxNumber();
    ImportDevices("<Eq8/>");
    EXPECT_THAT(
        Pending().log,
        HasSubstr(fmt::format("\n FX{}: Add ReaEQ (for EQ8) (OK: VST: ReaEQ (Cockos))", number)));
}

TEST_F(Translators, ConvertAutomationAsTheyConvertTheValue)
{
    // Factors, as in the static value: 0.5 and then 1 must come out as -6.0206 dB and 0 dB.
    const std::string events =
        R"(<FloatEvent Time="-63072000" Value="0.5"/><FloatEvent Time="1" Value="1"/>)";
    // The first argument is the automation target's id, which pairs each envelope with the
    // parameter below that is given the same id as its third argument. A mismatch would leave that
    // parameter without its envelope.
    const std::string envelopes =
        LiveEnvelope("1", events) +
        LiveEnvelope("2", R"(<FloatEvent Time="-63072000" Value="-0.25"/>)") +
        LiveEnvelope("3", R"(<FloatEvent Time="-63072000" Value="1.5"/>)") +
        LiveEnvelope(
            "4",
            R"(<BoolEvent Time="-63072000" Value="true"/><BoolEvent Time="2" Value="false"/>)");
    const Track& track = ImportDevices(
        Device("StereoGain", {LiveParam("Gain", "0.5", "1"), LiveParam("Balance", "-0.25", "2"),
                              LiveParam("StereoWidth", "1.5", "3"), LiveParam("Mono", "false"),
                              LiveParam("On", "false", "4")}),
        12, envelopes);

    const Effect& utility = EffectAt(track, {0});
    // Gives an empty list when the parameter has no envelope, so that the matchers below fail with
    // a readable message instead of reading through a null pointer.
    const auto points = [&](int parameter) {
        std::vector<double> values;
        if (const Envelope* envelope = utility.FindParameterEnvelope(parameter))
            for (const EnvelopePoint& point : envelope->points)
                values.push_back(point.value);
        return values;
    };
    using testing::DoubleNear;
    EXPECT_THAT(points(6), ElementsAre(DoubleNear(-6.0206, 1e-4), DoubleNear(0, 1e-9)));
    // An envelope with nothing but its initial event still yields one point here, unlike the Live
    // 9 parameter in the next test.
    EXPECT_THAT(points(8), ElementsAre(DoubleNear(-25, 1e-9)));
    EXPECT_THAT(points(1), ElementsAre(DoubleNear(150, 1e-9)));
    // The manual value of On is false, so the effect is bypassed even though its envelope starts
    // with true.
    EXPECT_TRUE(utility.bypassed);
    // Bypass is the inverse of Live's On: true becomes 0 and false becomes 1.
    EXPECT_THAT(points(utility.BypassParameter()), ElementsAre(0.0, 1.0));
}

TEST_F(Translators, FindLive9sAutomationInsideEachParameter)
{
    // Live 9 keeps the events within the parameter itself, so no separate envelopes are passed to
    // the import. The three parameters share the target id 5, which means that only the place of
    // the events can tell them apart.
    const auto automated = [](std::string_view name, std::string_view manual,
                              std::string_view events) {
        return fmt::format(R"(<{0}><Manual Value="{1}"/><AutomationTarget Id="5"/>)"
                           R"(<ArrangerAutomation><Events>{2}</Events></ArrangerAutomation></{0}>)",
                           name, manual, events);
    };
    const Effect& compressor = EffectAt(
        ImportDevices(
            Device(
                "Compressor2",
                {automated(
                     "Ratio", "4",
                     R"(<FloatEvent Time="-63072000" Value="4"/><FloatEvent Time="4" Value="2"/>)"),
                 automated("Attack", "10", R"(<FloatEvent Time="-63072000" Value="10"/>)"),
                 automated(
                     "On", "true",
                     R"(<BoolEvent Time="-63072000" Value="true"/><BoolEvent Time="8" Value="false"/>)")}),
            9),
        {0});

    const Envelope* ratio = compressor.FindParameterEnvelope(1);
    ASSERT_TRUE(ratio);
    ASSERT_EQ(ratio->points.size(), 2U);
    // The same sum as for the static ratio: (2 - 1) / 100 = 0.01.
    EXPECT_NEAR(ratio->points[1].value, 0.01, 1e-12);
    EXPECT_FALSE(compressor.FindParameterEnvelope(2)) << "The initial event alone is no automation";
    const Envelope* bypass = compressor.FindParameterEnvelope(compressor.BypassParameter());
    ASSERT_TRUE(bypass);
    // Stops the test here if a point is missing, as the next line indexes the second one.
    ASSERT_EQ(bypass->points.size(), 2U);
    EXPECT_EQ(bypass->points[1].value, 1.0);
}

TEST_F(Translators, WriteTheEqualiserBandByBand)
{
    // Band 0 sets all its parameters, with the gain tied to envelope 8. Band 1 is switched off and
    // gives no frequency, which shows the value that the import falls back to.
    const std::string band = R"(<Bands.0><ParameterA>)" + LiveParam("IsOn", "true") +
                             LiveParam("Mode", "3") + LiveParam("Freq", "1000") +
                             LiveParam("Gain", "6", "8") + LiveParam("Q", "0.71") +
                             R"(</ParameterA></Bands.0><Bands.1><ParameterA>)" +
                             LiveParam("IsOn", "false") + R"(</ParameterA></Bands.1>)";
    const std::string envelope =
        LiveEnvelope(
            "7",
            R"(<FloatEvent Time="-63072000" Value="1000"/><FloatEvent Time="4" Value="30000"/>)") +
        LiveEnvelope("8",
                     R"(<FloatEvent Time="-63072000" Value="0"/><FloatEvent Time="4" Value="6"/>)");
    std::string bands = band;
    // Fills the empty target id of the frequency with 7, to tie it to the first envelope. This
    // relies on the exact text that LiveParam writes: if that changes, find returns npos and
    // replace throws std::out_of_range.
    bands.replace(bands.find(R"(<Freq><Manual Value="1000"/><AutomationTarget Id="")"),
                  std::string_view{R"(<Freq><Manual Value="1000"/><AutomationTarget Id="")"}.size(),
                  R"(<Freq><Manual Value="1000"/><AutomationTarget Id="7")");
    const Effect& eq = EffectAt(ImportDevices("<Eq8>" + bands + "</Eq8>", 12, envelope), {0});

    EXPECT_EQ(Setting(eq, "BANDTYPE0"), "8");
    EXPECT_EQ(Setting(eq, "BANDENABLED0"), "1");
    EXPECT_EQ(Setting(eq, "BANDENABLED1"), "0");
    // The parameter is logarithmic from 20 Hz at 0 to 20000 Hz at 1, so 1000 Hz lies near 0.566.
    // Undoing the scale lets the check be made in hertz.
    EXPECT_NEAR(20 * std::pow(1000.0, ParameterValue(eq, "Freq-Band 1")), 1000, 1e-6);
    EXPECT_NEAR(ParameterValue(eq, "Gain-Band 1"), std::pow(10.0, 0.3), 1e-9);
    // The plug-in takes the reciprocal of Live's Q: 0.71 becomes about 1.408.
    EXPECT_NEAR(ParameterValue(eq, "Q-Band 1"), 1 / 0.71, 1e-9);
    // Parameter names count bands from 1 while the settings above count from 0, so this is the
    // band without a frequency, which gets 200 Hz.
    EXPECT_NEAR(20 * std::pow(1000.0, ParameterValue(eq, "Freq-Band 2")), 200, 1e-6);
    const Envelope* frequency = eq.FindParameterEnvelope(0);
    ASSERT_TRUE(frequency);
    ASSERT_EQ(frequency->points.size(), 2U);
    EXPECT_NEAR(20 * std::pow(1000.0, frequency->points[0].value), 1000, 0.01);
    EXPECT_NEAR(20 * std::pow(1000.0, frequency->points[1].value), 20000, 0.01)
        << "24 kHz is past the top of the plug-in's range";
    // The band's gain parameter holds unity at a quarter of its range.
    const Envelope* gain = eq.FindParameterEnvelope(1);
    ASSERT_TRUE(gain);
    // 0 dB is a factor of 1 and gives 0.25; 6 dB is 1.9953 and gives about 0.4988. The static
    // value checked above is the bare factor, without the quarter.
    EXPECT_THAT(gain->points,
                ElementsAre(Field(&EnvelopePoint::value, DoubleEq(0.25)),
                            Field(&EnvelopePoint::value, DoubleEq(std::pow(10.0, 0.3) * 0.25))));
}

TEST_F(Translators, ListenToAnotherTrackThroughChannels3And4)
{
    // The side-chain takes its input from the track with the id 7, which the compressor's own
    // track does not have to know more about than that id.
    const std::string compressor = Device(
        "Compressor2",
        {LiveParam("Ratio", "4"),
         R"(<SideChain>)" + LiveParam("OnOff", "true") +
             R"(<RoutedInput><Routable><Target Value="AudioIn/Track.7/PostFxOut"/></Routable>)" +
             LiveParam("Volume", "0.5") + R"(</RoutedInput></SideChain>)"});
    std::string xml = LiveSetWithTrack(compressor);
    // Replacing no characters inserts the text, so the source track lands before the compressor's
    // track and becomes the first of the project.
    xml.replace(xml.find("<AudioTrack"), 0,
                R"(<AudioTrack Id="7"><Name><EffectiveName Value="Kick"/></Name></AudioTrack>)");
    Import(xml);

    const Track& kick = *project().Tracks()[0];
    const Track& bus = *project().Tracks()[1];
    const Effect& comp = EffectAt(bus, {0});
    EXPECT_NEAR(ParameterValue(comp, "SignIn"), 1.0 / 542, 1e-12);
    // Two channels carry the track's own sound, and the side-chain needs two more.
    EXPECT_EQ(bus.channelCount, 4);
    EXPECT_EQ(Setting(comp, "in_pin_2"), "4 0");
    ASSERT_EQ(kick.sends.size(), 1U);
    EXPECT_EQ(kick.sends[0]->volume, 0.5);
    // Channels count from 0 here, so 2 is the third channel and the send fills channels 3 and 4.
    EXPECT_EQ(kick.sends[0]->destinationChannel, 2);
    EXPECT_EQ(kick.sends[0]->midiFlags, 31);
}

} // namespace
} // namespace standin
