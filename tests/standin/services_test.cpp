/*
 * Covers three services that extensions lean on: stored state, configuration variables and
 * snapping to the grid. State is checked across a restart of the host, variables across two
 * projects, and snapping against zoom, time signature and the switch that turns it off.
 */
#include "model/grid.h"
#include "tests/support/host_test.h"

namespace standin {
namespace {

using Services = HostTest;

TEST_F(Services, OnlyPersistentStateSurvivesARestart)
{
    // The value holds a non-ASCII letter and an equals sign, and is read back below with the
    // section in capitals.
    reaper::SetExtState("mine", "kept", "å=1", true);
    reaper::SetExtState("other", "deleted", "x", true);
    reaper::SetExtState("mine", "passing", "x", false);
    reaper::DeleteExtState("other", "deleted", true);
    RestartHost();

    EXPECT_STREQ(reaper::GetExtState("MINE", "kept"), "å=1");
    EXPECT_FALSE(reaper::HasExtState("mine", "passing"));
    EXPECT_FALSE(reaper::HasExtState("other", "deleted"));
}

TEST_F(Services, EachProjectHasItsOwnVariables)
{
    int size = 0;
    const int offset = reaper::projectconfig_var_getoffs("projmaxlen", &size);
    // The write below treats the address as a double, so the size has to be 8 first.
    ASSERT_EQ(size, 8);
    ReaProject* first = project().Handle();
    *static_cast<double*>(reaper::projectconfig_var_addr(nullptr, offset)) = 90.0;
    host.Projects().Add();

    EXPECT_EQ(host.config.Get<double>("projmaxlen"), 600.0);
    EXPECT_EQ(*static_cast<double*>(reaper::projectconfig_var_addr(first, offset)), 90.0);
    // Offset 0 means that the variable doesn't belong to a project; get_config_var still finds it.
    EXPECT_EQ(reaper::projectconfig_var_getoffs("soloip", &size), 0);
    EXPECT_NE(reaper::get_config_var("soloip", &size), nullptr);
    EXPECT_EQ(size, 4);
}

TEST_F(Services, SnappingFollowsGridZoomAndMeter)
{
    EXPECT_DOUBLE_EQ(reaper::SnapToGrid(nullptr, 1.3), 1.5);

    // At 100 pixels a second, 1/64 notes are 3 pixels apart and 1/16 notes 12.
    reaper::SetProjectGrid(nullptr, 1.0 / 64);
    // The 1/64 grid would give 1.28125. Its lines are too close at this zoom, so the coarser one
    // decides.
    EXPECT_DOUBLE_EQ(reaper::SnapToGrid(nullptr, 1.29), 1.25);

    project().tempo.SetBase(120, {3, 4});
    reaper::SetProjectGrid(nullptr, 0.5);
    // A measure lasts 1.5 s and the half-note grid starts afresh in it: lines at 0, 1, 1.5 and
    // 2.5. An unbroken grid would give 1 here and 2 below.
    EXPECT_DOUBLE_EQ(reaper::SnapToGrid(nullptr, 1.4), 1.5);
    EXPECT_DOUBLE_EQ(reaper::SnapToGrid(nullptr, 2.4), 2.5);

    host.config.SetBits("projshowgrid", kSnapOffBit, true);
    EXPECT_EQ(reaper::SnapToGrid(nullptr, 1.3), 1.3);
}

} // namespace
} // namespace standin
