/*
 * Sets the project grid from the zoom, density factor and grid type in force, and mirrors the
 * result in the grid window's list. ApplyProjectGridType sets the minimum line distance and then
 * takes one of two paths: smart spacing looks the grid up by zoom, fixed spacing converts the grid
 * that the project already has. Both read the shared factor and mode. The list update reads the
 * project grid back in fixed spacing, so it belongs after the apply.
 */
#include "project/grid/adaptive_grid.h"

#include "base/change_detector.h"
#include "base/numbers.h"
#include "core/host/grid_options.h"
#include "core/host/host_windows.h"
#include "platform/reaper/commands.h"
#include "platform/reaper/functions.h"
#include "project/grid/grid_values.h"

#include <windows.h>

namespace orvik {
namespace {

/// The first index of the grid table whose grid is a whole note.
constexpr int kFirstWholeNotePair = 11;
constexpr int kGridComboId = 1;
constexpr int kOffPosition = 0;

// The result is truncated to whole pixels: factor 0.25 gives 5, 0.5 gives 10 and 4 gives 84.
int SpacingInForce()
{
    return TruncToInt(g_GridBaseSpacing * g_GridDivision);
}

void SetGrid(double grid)
{
    reaper::SetProjectGrid(nullptr, grid);
    SetProjGridDivSnap(grid);
}

/// Snapping to lines finer than any the table has is of no use, so it is off while they show.
void SwitchSnapForZoom(double ratio)
{
    const bool snapping = IsCommandOn(HostCommand::ToggleSnap);
    // The flag records that snapping was switched off here. Without it, zooming back out would
    // also turn snapping on for a user who had switched it off.
    if (ratio < g_GridTable[1]) {
        if (snapping && !g_SnapOffByAutoGrid && !g_SnapOffByGridWindow) {
            RunCommand(HostCommand::SnapOff);
            g_SnapOffByAutoGrid = true;
        }
    } else if (!snapping && g_SnapOffByAutoGrid) {
        RunCommand(HostCommand::SnapOn);
        g_SnapOffByAutoGrid = false;
    }
}

double ApplySmartGrid()
{
    const int spacing = SpacingInForce();
    const double ratio = GridRatioAtCursor(spacing, reaper::GetHZoomLevel());
    double result = 0.0;
    // The upper entry of the pair is the grid. With 21 pixels in a measure 400 pixels wide the
    // ratio is 0.0525, between 1/32 and 1/16, so the grid is 1/16. A ratio equal to an entry or
    // outside the table has no pair: the grid then stays and the result is 0.
    const auto pair = FindGridPair(g_GridTable, ratio);
    const auto type = ToGridType(g_GridMode);
    if (pair && type) {
        double grid = g_GridTable[*pair + 1];
        const bool finerThanWhole = *pair < kFirstWholeNotePair;
        if (*type == GridType::Triplet && finerThanWhole) {
            // Triplet lines lie two thirds as far apart, so the minimum shrinks with them, from 21
            // pixels to 14. This replaces the value that ApplyProjectGridType has just set.
            SetProjGridMin(TruncToInt(2.0 * g_GridBaseSpacing * g_GridDivision / 3.0));
            grid = 2.0 * grid / 3.0;
        } else if (*type == GridType::Dotted && finerThanWhole) {
            SetProjGridMin(TruncToInt(g_GridBaseSpacing * g_GridDivision * 3.0 * 0.5));
            grid *= 1.5;
        }
        SetGrid(grid);
        result = grid;
    }
    // Runs without a pair too, since a ratio below the whole table is one of those that must
    // switch snapping off.
    SwitchSnapForZoom(ratio);
    return result;
}

/// One step per call towards the type in force. A grid of none of the three types, such as 1/5,
/// is the user's own and stays as it is.
double ApplyFixedGrid()
{
    const double grid = GetProjectGridDivision();
    const bool triplet = IsTripletGrid(grid);
    const bool dotted = IsDottedGrid(grid);
    if (!triplet && !dotted && !IsStraightGrid(grid))
        return 0.0;

    double result = 0.0;
    const auto convert = [&](double converted) {
        SetGrid(converted);
        result = converted;
    };
    switch (g_GridMode) {
    case static_cast<int>(GridType::Straight):
        if (triplet)
            convert(grid * 1.5);
        if (dotted)
            convert(grid * 2.0 / 3.0);
        break;
    // A dotted 3/8 becomes 1/4 on the first call and the triplet 1/6 on the next.
    case static_cast<int>(GridType::Triplet):
        if (!triplet)
            convert(grid * 2.0 / 3.0);
        break;
    case static_cast<int>(GridType::Dotted):
        if (!dotted)
            convert(grid * 1.5);
        break;
    default: break;
    }
    return result;
}

HWND GridCombo()
{
    HWND window = FindTransportGridWindow();
    return window ? GetDlgItem(window, kGridComboId) : nullptr;
}

void SelectInCombo(HWND combo, int position)
{
    if (combo)
        PostMessageW(combo, CB_SETCURSEL, position, 0);
}

} // namespace

// Measures the bar that holds the edit cursor, so the ratio follows the tempo and time signature
// there. A bar of 2 seconds at 100 pixels per second is 200 pixels wide, and 21 pixels of spacing
// give 0.105.
double GridRatioAtCursor(int spacingPixels, double pixelsPerSecond)
{
    const double cursor = reaper::GetCursorPosition();
    int measure = 0;
    reaper::TimeMap2_timeToBeats(nullptr, cursor, &measure, nullptr, nullptr, nullptr);
    int next = measure + 1;
    const double start = reaper::TimeMap2_beatsToTime(nullptr, 0.0, &measure);
    const double end = reaper::TimeMap2_beatsToTime(nullptr, 0.0, &next);
    return spacingPixels / ((end - start) * pixelsPerSecond);
}

double ApplyProjectGridType()
{
    SetProjGridMin(SpacingInForce());
    return IsProjectGridSmart() ? ApplySmartGrid() : ApplyFixedGrid();
}

bool EffectiveGridChanged()
{
    // Asking has a side effect: the grid is applied on each call, changed or not.
    static ChangeDetector<double> lastEffectiveGrid;
    return lastEffectiveGrid.Changed(ApplyProjectGridType());
}

void UpdateTransportGridCombo()
{
    const double ratio = GridRatioAtCursor(SpacingInForce(), reaper::GetHZoomLevel());
    HWND combo = GridCombo();
    // An open list is left alone, or the selection would move while the user is choosing.
    if (combo && SendMessageW(combo, CB_GETDROPPEDSTATE, 0, 0) != 0)
        return;
    if (!IsCommandOn(HostCommand::ToggleSnap)) {
        SelectInCombo(combo, kOffPosition);
        return;
    }

    if (!IsProjectGridSmart()) {
        // FindGridPair has no pair for a value equal to an entry, hence the small subtraction
        // below: 1/4 becomes 0.2499 and falls in pair 6. A triplet needs no conversion, because
        // 1/6 lies in that same pair.
        double grid = GetProjectGridDivision();
        // The list names a dotted grid by the straight one it lengthens.
        if (IsDottedGrid(grid))
            grid *= 2.0 / 3.0;
        // Pair k ends at the list's entry k, which follows "Off".
        if (const auto pair = FindGridPair(g_FixedGridTable, grid - 0.0001))
            SelectInCombo(combo, *pair);
        return;
    }

    const auto pair = FindGridPair(g_GridTable, ratio);
    if (!pair)
        return;
    // The ratio already contains the density factor, so its code is taken off again at the end:
    // pair 8 at factor 2 gives 7, the position that factor 1 would have.
    int index = *pair;
    if (ToGridType(g_GridMode))
        g_GridComboIndex = index;
    else
        index = g_GridComboIndex;
    g_GridComboIndex = index - DensityCodeOfFactor(g_GridDivision);
}

} // namespace orvik
