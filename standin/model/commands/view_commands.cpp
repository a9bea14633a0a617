/*
 * Changes snapping, grid size, master track display and the edit cursor. All but the cursor go by
 * variable name through `host.config`, which picks the active project's variable before a
 * preference, so these commands and whoever else reads those variables share one state.
 */
#include "model/grid.h"
#include "model/host.h"

namespace standin {
namespace {

constexpr int kSnap = 1157;
constexpr int kShowMasterTrack = 40075;
constexpr int kCursorLeftOnePixel = 40104;
constexpr int kCursorRightOnePixel = 40105;
constexpr int kSnapOff = 40753;
constexpr int kSnapOn = 40754;
constexpr int kHalveGrid = 40783;
constexpr int kDoubleGrid = 40786;

// The stored bit means "off", hence the negation. The default of 3199 is 0xC7F, which lacks 0x100,
// so a new project snaps.
bool IsSnapping(Host& host)
{
    return !host.config.HasBits("projshowgrid", kSnapOffBit);
}

// Writes the inverse of `on` and leaves the other bits of "projshowgrid" as they were.
void SetSnapping(Host& host, bool on)
{
    host.config.SetBits("projshowgrid", kSnapOffBit, !on);
}

bool IsMasterShown(Host& host)
{
    return host.config.Get("showmaintrack") != 0;
}

// `Get<double>` must match the variable's width: a plain `Get` reads an int, would answer 0 for
// it, and the grid would be set to 0. Halving takes the default 1.0 to 0.5.
void ScaleGrid(Host& host, double factor)
{
    host.config.Set("projgriddiv", host.config.Get<double>("projgriddiv") * factor);
}

void NudgeCursor(Host& host, int pixels)
{
    // A reference, so the assignment below moves the project's own cursor. A step to the left of
    // the start ends at 0.
    double& cursor = host.ActiveProject().editCursor;
    cursor = std::max(cursor + pixels / host.layout.PixelsPerSecond(), 0.0);
}

const CommandTable kCommands{
    {.id = kSnap,
     .effect = [](Host& host) { SetSnapping(host, !IsSnapping(host)); },
     .isOn = IsSnapping},
    {.id = kSnapOff, .effect = [](Host& host) { SetSnapping(host, false); }},
    {.id = kSnapOn, .effect = [](Host& host) { SetSnapping(host, true); }},
    {.id = kHalveGrid, .effect = [](Host& host) { ScaleGrid(host, 0.5); }},
    {.id = kDoubleGrid, .effect = [](Host& host) { ScaleGrid(host, 2.0); }},
    {.id = kShowMasterTrack,
     .effect = [](Host& host) { host.config.Set("showmaintrack", IsMasterShown(host) ? 0 : 1); },
     .isOn = IsMasterShown},
    {.id = kCursorLeftOnePixel, .effect = [](Host& host) { NudgeCursor(host, -1); }},
    {.id = kCursorRightOnePixel, .effect = [](Host& host) { NudgeCursor(host, 1); }},
};

} // namespace
} // namespace standin
