#include "core/host/config_variables.h"

#include "core/host/grid_options.h"
#include "tests/support/host_test.h"

namespace orvik {
namespace {

using ConfigVariablesTest = standin::HostTest;
using standin::ConfigBlock;

TEST_F(ConfigVariablesTest, AreReadAndWrittenAtTheirOwnWidth)
{
    host.config.preferences.Define("byte", std::int8_t{-1});
    host.config.preferences.Define("float", 1.5F);
    host.config.preferences.Define("pair", std::uint64_t{});
    host.config.preferences.DefineText("text", 4);

    EXPECT_FALSE(SetConfigInt("byte", 200));
    EXPECT_EQ(GetConfigInt("byte", 7), -1);
    EXPECT_EQ(GetConfigDouble("byte", 7.0), 7.0);
    EXPECT_EQ(GetConfigInt("unknown", 7), 7);

    EXPECT_TRUE(SetConfigDouble("float", -2.0));
    EXPECT_FALSE(SetConfigDouble("float", 1e39));
    EXPECT_EQ(GetConfigDouble("float", 7.0), -2.0);

    EXPECT_TRUE(SetConfigIntPair("pair", {.high = 1, .low = -1}));
    EXPECT_EQ(host.config.Get<std::uint64_t>("pair"), 0x1'FFFF'FFFFU);
    EXPECT_EQ(GetConfigIntPair("pair")->low, -1);

    EXPECT_TRUE(SetConfigString("text", "abc"));
    EXPECT_FALSE(SetConfigString("text", "wxyz"));
    EXPECT_EQ(host.config.Text("text"), "abc");
}

TEST_F(ConfigVariablesTest, TheProjectsWinsOverTheGlobalOne)
{
    host.config.preferences.Define("projshowgrid", 0);
    const bool wasSmart = IsProjectGridSmart();
    ToggleProjectGridSmart();
    EXPECT_NE(IsProjectGridSmart(), wasSmart);
    EXPECT_EQ(host.config.preferences.Get("projshowgrid"), 0);
}

TEST_F(ConfigVariablesTest, GridOptionsTouchOnlyVariablesOfTheHostsWidth)
{
    ConfigBlock& settings = host.Projects().Active().settings;
    settings.Define("projgriddivsnap", 0.0);
    SetProjGridDivSnap(0.25);
    EXPECT_EQ(settings.Get<double>("projgriddivsnap"), 1.0);

    // A byte whose every bit is set would read as -1, with the high flags set, if it were widened.
    settings.Define("projshowgrid", std::int8_t{-1});
    settings.Define("projgridmin", std::int8_t{3});
    settings.Define("projgriddivsnap", 2.0F);
    EXPECT_FALSE(IsProjShowGridBit18Set());
    EXPECT_FALSE(IsProjShowGridBit19Set());
    EXPECT_TRUE(IsProjectGridSmart());
    ToggleProjectGridSmart();
    SetProjGridMin(5);
    SetProjGridDivSnap(0.25);
    EXPECT_EQ(settings.Get<std::int8_t>("projshowgrid"), -1);
    EXPECT_EQ(settings.Get<std::int8_t>("projgridmin"), 3);
    EXPECT_EQ(settings.Get<float>("projgriddivsnap"), 2.0F);
}

} // namespace
} // namespace orvik
