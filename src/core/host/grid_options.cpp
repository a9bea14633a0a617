#include "core/host/grid_options.h"

#include "base/numbers.h"
#include "core/host/config_variables.h"
#include "platform/reaper/functions.h"

namespace orvik {
namespace {

constexpr const char* kGridFlags = "projshowgrid";
constexpr int kSnapOffBit = 8;
constexpr int kFixedSpacingBit = 15;
constexpr int kEveryToolbarButton = 0;
constexpr double kQuartersPerWholeNote = 4.0;

bool IsGridFlagSet(int bit)
{
    return IsBitSet(GetConfigInt(kGridFlags, 0), bit);
}

} // namespace

bool IsProjShowGridBit13Set()
{
    return IsGridFlagSet(13);
}

bool IsProjShowGridBit18Set()
{
    return IsGridFlagSet(18);
}

bool IsProjShowGridBit19Set()
{
    return IsGridFlagSet(19);
}

bool IsProjectGridSmart()
{
    return !IsGridFlagSet(kFixedSpacingBit);
}

void ToggleProjectGridSmart()
{
    SetConfigInt(kGridFlags, ToggleBit(GetConfigInt(kGridFlags, 0), kFixedSpacingBit));
    reaper::RefreshToolbar(kEveryToolbarButton);
}

double GetProjectGridDivision()
{
    double wholeNotes = 0.0;
    reaper::GetSetProjectGrid(nullptr, false, &wholeNotes, nullptr, nullptr);
    return wholeNotes;
}

ScopedConfigBits SnapToVisibleGrid()
{
    return {kGridFlags, BitMask(kSnapOffBit) | BitMask(kFixedSpacingBit), false};
}

void SetProjGridMin(int pixels)
{
    SetConfigInt("projgridmin", pixels);
    reaper::RefreshToolbar(kEveryToolbarButton);
}

void SetProjGridDivSnap(double wholeNotes)
{
    SetConfigDouble("projgriddivsnap", wholeNotes * kQuartersPerWholeNote);
}

} // namespace orvik
