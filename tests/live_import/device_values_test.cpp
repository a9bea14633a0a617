/*
 * Pins down three small conversions by plain tables of input and expected output, with no host
 * behind them: seconds of decay to a room size, bytes to Base64 text, and one line of the host's
 * plug-in list to its fields.
 */
#include "base/base64.h"
#include "live_import/plugin_inventory.h"
#include "live_import/translators/conversions.h"

#include <gmock/gmock.h>

#include <cmath>
#include <limits>

namespace orvik::live {
namespace {

TEST(DeviceValues, GiveEachDecayTheRoomOfTheFirstRowThatHoldsIt)
{
    // Each bound includes its own value: 0.3 stays in the first row while 0.31 moves on to 0.6.
    // NaN compares false with every bound, so a bare search would run through to 1.0, yet 0.3 is
    // expected.
    const std::pair<double, double> cases[] = {
        {0.3, 0.3},
        {0.31, 0.6},
        {2.0, 0.8},
        {8.0, 0.98},
        {8.01, 1.0},
        {-1.0, 0.3},
        {std::numeric_limits<double>::quiet_NaN(), 0.3},
        {std::numeric_limits<double>::infinity(), 1.0},
    };
    for (const auto& [seconds, room] : cases)
        EXPECT_EQ(DecayTimeToRoomSize(seconds), room) << seconds;
}

TEST(DeviceValues, EncodeStatesInStandardBase64)
{
    EXPECT_EQ(Base64Encode(""), "");
    EXPECT_EQ(Base64Encode("J"), "Sg==");
    EXPECT_EQ(Base64Encode("JK"), "Sks=");
    EXPECT_EQ(Base64Encode("\xff\xfe\xfd"), "//79");
}

TEST(DeviceValues, ReadTheHostsListsOfPlugIns)
{
    const std::optional<InstalledPlugin> comp =
        ParsePluginInventoryLine("reacomp.dll=00A1B2,123,ReaComp (Cockos)");
    ASSERT_TRUE(comp);
    EXPECT_EQ(comp->fileName, "reacomp.dll");
    EXPECT_EQ(comp->format, "VST");
    EXPECT_EQ(comp->firstValue, "00A1B2");
    EXPECT_EQ(comp->uniqueId, "123");
    EXPECT_EQ(comp->displayName, "ReaComp (Cockos)");

    // The id starts after the opening brace and keeps the closing one.
    EXPECT_EQ(ParsePluginInventoryLine("Synth.vst3=1,1234{ABCD},Synth, Deluxe!!!VSTi\r")->uniqueId,
              "ABCD}");
    EXPECT_EQ(ParsePluginInventoryLine("Synth.vst3=1,1234{ABCD},Synth, Deluxe!!!VSTi")->displayName,
              "Synth, Deluxe");
    EXPECT_EQ(ParsePluginInventoryLine("SYNTH.VST3=1,2,Synth")->format, "Unknown");
    for (const char* line : {"", "; a comment", "[vstcache]", "a.dll=1,only one comma"})
        EXPECT_FALSE(ParsePluginInventoryLine(line)) << line;
}

} // namespace
} // namespace orvik::live
