#include "core/host/grid_options.h"

#include "base/numbers.h"
#include "core/host/config_variables.h"
#include "platform/reaper/functions.h"

#include <optional>

namespace orvik {
namespace {

constexpr const char* kGridFlags = "projshowgrid";
constexpr int kSnapOffBit = 8;
constexpr int kFixedSpacingBit = 15;
constexpr int kEveryToolbarButton = 0;
constexpr double kQuartersPerWholeNote = 4.0;

/// The grid flags are the host's 32-bit value; a variable of that name of another width has none.
std::optional<int> ReadGridFlags()
{
    return LoadConfigValue<int>(ResolveConfigVar(kGridFlags));
}

bool IsGridFlagSet(int bit)
{
    return IsBitSet(ReadGridFlags().value_or(0), bit);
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
    if (const std::optional<int> flags = ReadGridFlags())
        StoreConfigValue(ResolveConfigVar(kGridFlags), ToggleBit(*flags, kFixedSpacingBit));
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
    StoreConfigValue(ResolveConfigVar("projgridmin"), pixels);
    reaper::RefreshToolbar(kEveryToolbarButton);
}

void SetProjGridDivSnap(double wholeNotes)
{
    StoreConfigValue(ResolveConfigVar("projgriddivsnap"), wholeNotes * kQuartersPerWholeNote);
}

} // namespace orvik
