/*
 * Checks how the project grid follows the zoom and the chosen grid type. A test sets the zoom
 * through the fixture, writes g_GridMode and g_GridDivision, calls the code under test and reads
 * the result back from the host's API, config or command log. Globals and log carry over between
 * the calls of a test, so the order of its steps matters. The GridValues tests need no fixture and
 * check plain number functions.
 */
#include "project/grid/adaptive_grid.h"

#include "core/host/grid_options.h"
#include "project/grid/grid_values.h"
#include "tests/support/window_test.h"

namespace orvik {
namespace {

using namespace standin;

constexpr int kSnapOff = 40753;
constexpr int kSnapOn = 40754;
constexpr int kFixedSpacingBit = 0x8000;

/// At the project's 120 beats per minute in 4/4.
constexpr double kMeasureSeconds = 2.0;

struct AdaptiveGrid : WindowTest {
    // Zoom is in pixels per second, so 2700 pixels for the 2 s measure become 1350.
    void ShowMeasureAs(double pixels) { host.layout.Zoom(pixels / kMeasureSeconds, 0.0); }

    static double Grid()
    {
        double grid = 0.0;
        reaper::GetSetProjectGrid(nullptr, false, &grid, nullptr, nullptr);
        return grid;
    }

    void UseFixedGrid(double grid)
    {
        host.config.SetBits("projshowgrid", kFixedSpacingBit, true);
        reaper::SetProjectGrid(nullptr, grid);
    }

    int CountCommands(int id)
    {
        return static_cast<int>(std::ranges::count(host.commands.Log(), id));
    }
};

TEST_F(AdaptiveGrid, SmartGridIsTheFinestWhoseLinesAreFarEnoughApart)
{
    // The least spacing is 21 pixels, scaled by type and factor: a triplet takes 2/3, so 14, and a
    // dotted grid at factor 2 takes 21 * 1.5 * 2 = 63. At 2700 pixels a 1/128 is 21.09 wide and
    // passes; at 2600 it is 20.3, so 1/64 is chosen.
    const struct {
        double measurePixels;
        GridType type;
        double factor;
        double grid;
        int leastPixels;
    } cases[] = {
        {2700, GridType::Straight, 1.0, 1.0 / 128, 21},
        {2600, GridType::Straight, 1.0, 1.0 / 64, 21},
        {2700, GridType::Triplet, 1.0, 1.0 / 192, 14},
        {2700, GridType::Dotted, 2.0, 1.5 / 64, 63},
        // A grid of a whole note or more has no triplet.
        {21 * 1.5, GridType::Triplet, 1.0, 1.0, 21},
        {12, GridType::Straight, 0.25, 0.5, 5},
    };
    for (const auto& [measurePixels, type, factor, grid, leastPixels] : cases) {
        ShowMeasureAs(measurePixels);
        g_GridMode = static_cast<int>(type);
        g_GridDivision = factor;
        EXPECT_DOUBLE_EQ(ApplyProjectGridType(), grid) << measurePixels;
        EXPECT_DOUBLE_EQ(Grid(), grid) << measurePixels;
        // The setting counts quarter notes, the grid is a fraction of a whole note.
        EXPECT_DOUBLE_EQ(host.config.Get<double>("projgriddivsnap"), grid * 4) << measurePixels;
        EXPECT_EQ(host.config.Get("projgridmin"), leastPixels) << measurePixels;
    }
}

TEST_F(AdaptiveGrid, AMeasureAsWideAsTheSpacingMatchesNoPairAndLeavesTheGrid)
{
    reaper::SetProjectGrid(nullptr, 0.25);
    ShowMeasureAs(21 * 4096);
    EXPECT_EQ(ApplyProjectGridType(), 0.0);
    EXPECT_EQ(Grid(), 0.25);
}

TEST_F(AdaptiveGrid, FixedGridMovesOneStepTowardsTheTypeAndLeavesOtherGridsAlone)
{
    // A triplet is 2/3 and a dotted grid 3/2 of the straight one. From dotted 3/16 the triplet
    // type leads to 1/8, not at once to 1/12.
    const struct {
        double grid;
        GridType type;
        double result;
    } cases[] = {
        {1.0 / 12, GridType::Straight, 1.0 / 8}, {3.0 / 16, GridType::Straight, 1.0 / 8},
        {1.0 / 8, GridType::Triplet, 1.0 / 12},  {1.0 / 8, GridType::Dotted, 3.0 / 16},
        {3.0 / 16, GridType::Triplet, 1.0 / 8},  {1.0 / 8, GridType::Straight, 1.0 / 8},
    };
    for (const auto& [grid, type, result] : cases) {
        UseFixedGrid(grid);
        g_GridMode = static_cast<int>(type);
        ApplyProjectGridType();
        EXPECT_DOUBLE_EQ(Grid(), result) << grid << " " << static_cast<int>(type);
    }

    for (const GridType type : {GridType::Triplet, GridType::Dotted}) {
        // 0.2 fits no type, and repeated polls must not make it drift.
        UseFixedGrid(0.2);
        g_GridMode = static_cast<int>(type);
        for (int poll = 0; poll < 20; ++poll)
            EXPECT_EQ(ApplyProjectGridType(), 0.0);
        EXPECT_DOUBLE_EQ(Grid(), 0.2);
    }
}

TEST_F(AdaptiveGrid, SnappingIsOffOnlyWhileTheGridWouldBeFinerThanAnyDivision)
{
    ShowMeasureAs(21 * 4096 - 100);
    ApplyProjectGridType();
    // The second call at the same zoom must not send the command again.
    ApplyProjectGridType();
    EXPECT_FALSE(IsOn(1157));
    EXPECT_EQ(CountCommands(kSnapOff), 1);

    ShowMeasureAs(2700);
    ApplyProjectGridType();
    ApplyProjectGridType();
    EXPECT_TRUE(IsOn(1157));
    EXPECT_EQ(CountCommands(kSnapOn), 1);

    // With this flag set, the zoom that switched snapping off above leaves it on; the count of 1
    // stems from the first step.
    g_SnapOffByGridWindow = true;
    ShowMeasureAs(21 * 4096 - 100);
    ApplyProjectGridType();
    EXPECT_TRUE(IsOn(1157));
    EXPECT_EQ(CountCommands(kSnapOff), 1);
}

TEST_F(AdaptiveGrid, TheEffectiveGridIsReportedWhenItChanges)
{
    ShowMeasureAs(2700);
    EXPECT_TRUE(EffectiveGridChanged());
    EXPECT_FALSE(EffectiveGridChanged());
    ShowMeasureAs(2600);
    EXPECT_TRUE(EffectiveGridChanged());
}

TEST_F(AdaptiveGrid, TheListStaysCentredOnTheDivisionOfFactorOne)
{
    ShowMeasureAs(2700);
    for (const double factor : {1.0, 2.0, 4.0, 0.5, 0.25}) {
        // The index depends on the zoom, not on the factor.
        g_GridDivision = factor;
        UpdateTransportGridCombo();
        EXPECT_EQ(g_GridComboIndex, 4) << factor;
    }
    g_GridDivision = 1.0;
    ShowMeasureAs(2600);
    UpdateTransportGridCombo();
    EXPECT_EQ(g_GridComboIndex, 5);
}

TEST(GridValues, TypesAreToldApart)
{
    const struct {
        double grid;
        bool straight, triplet, dotted;
    } cases[] = {
        {1.0 / 8, true, false, false},  {1.0 / 12, false, true, false},
        {3.0 / 16, false, false, true}, {1.0 / 192, false, true, false},
        {1.0 / 48, false, true, false}, {4.0, true, false, false},
        {1.5, false, false, true},      {0.2, false, false, false},
        {0.0, false, false, false},     {std::nan(""), false, false, false},
    };
    for (const auto& [grid, straight, triplet, dotted] : cases) {
        EXPECT_EQ(IsStraightGrid(grid), straight) << grid;
        EXPECT_EQ(IsTripletGrid(grid), triplet) << grid;
        EXPECT_EQ(IsDottedGrid(grid), dotted) << grid;
    }
}

TEST(GridValues, DensityCodesRoundTheFactor)
{
    // The code is the exponent of two, so 0.25 gives -2, while 3.0 gives 0. Codes past the ends
    // are held there: -5 gives 0.25, the factor of code -2.
    EXPECT_EQ(DensityCodeOfFactor(0.25), -2);
    EXPECT_EQ(DensityCodeOfFactor(3.0), 0);
    EXPECT_EQ(FactorOfDensityCode(-5), 0.25);
    EXPECT_EQ(FactorOfDensityCode(7), 4.0);
    EXPECT_EQ(FactorOfDensityCode(0), 1.0);
}

} // namespace
} // namespace orvik
