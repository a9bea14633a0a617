#include "project/grid/grid_steps.h"

#include "base/change_detector.h"
#include "core/actions.h"
#include "core/host/grid_options.h"
#include "core/host/host_windows.h"
#include "core/settings.h"
#include "platform/reaper/commands.h"
#include "platform/reaper/functions.h"
#include "platform/win32/input.h"
#include "project/grid/adaptive_grid.h"
#include "project/grid/grid_values.h"
#include "project/grid/take_grid.h"
#include "project/items/inline_editor.h"
#include "ui/dialog_window.h"

namespace orvik {
namespace {

bool GridModeIndexChanged()
{
    static ChangeDetector<int> last;
    return last.Changed(g_GridComboIndex);
}

bool ProjectGridChanged()
{
    static ChangeDetector<double> last;
    return last.Changed(GetProjectGridDivision());
}

bool SnapStateChanged()
{
    static ChangeDetector<int> last;
    return last.Changed(reaper::GetToggleCommandState(static_cast<int>(HostCommand::ToggleSnap)));
}

bool ProjectGridSmartChanged()
{
    static ChangeDetector<bool> last;
    return last.Changed(IsProjectGridSmart());
}

/// The detectors are asked in order until one reports; the others keep their change for a later
/// tick. A change of spacing counts only while the user holds a key or button.
bool GridSettingsChanged()
{
    return GridModeIndexChanged() || ProjectGridChanged() || SnapStateChanged() ||
           (ProjectGridSmartChanged() && IsAnyButtonOrModifierDown());
}

MediaItem_Take* SingleSelectedInlineMidiTake()
{
    return reaper::CountSelectedMediaItems(nullptr) == 1 ? SelectedInlineMidiTake() : nullptr;
}

void ApplyGridInForce()
{
    ApplyProjectGridType();
    UpdateTransportGridCombo();
}

/// The take's grid is in force, and what was in force before it.
struct LentTakeGrid {
    bool applied = false;
    double division = 0.0;
    int mode = 0;
    /// The take whose grid was applied last.
    MediaItem_Take* take = nullptr;
};
LentTakeGrid g_TakeGrid;

void ApplyTakeGrid(MediaItem_Take* take)
{
    ApplyTakeGridToProject();
    ApplyGridInForce();
    g_TakeGrid.take = take;
}

} // namespace

void RunAdaptiveGridStep()
{
    if (!g_AutoGrid || !GridSettingsChanged())
        return;
    if (HWND window = FindTransportGridWindow())
        SendMessageW(window, kUpdateMessage, 0, 0);
    // A take that has just been selected is given its own grid first, by the step below, and the
    // grid of the take before it is not stored in it.
    MediaItem_Take* take = IsProjectGridSmart() ? SingleSelectedInlineMidiTake() : nullptr;
    if (take && g_TakeGrid.applied && g_TakeGrid.take == take)
        StoreGridInSelectedTake();
    // A grid window's own mode leaves the toggle as it was.
    if (g_GridMode == static_cast<int>(GridType::Straight))
        SetActionToggleState(kTripletGridToggleId, ToggleState::Off);
    else if (g_GridMode == static_cast<int>(GridType::Triplet))
        SetActionToggleState(kTripletGridToggleId, ToggleState::On);
}

void AutoGridForMidiItemStep()
{
    MediaItem_Take* take =
        g_AutoGrid && IsProjectGridSmart() ? SingleSelectedInlineMidiTake() : nullptr;
    if (take && !g_TakeGrid.applied) {
        // Takes in this item, so that selecting the next one is seen as a change.
        SelectedItemChangedForGrid();
        g_TakeGrid = {.applied = true, .division = g_GridDivision, .mode = g_GridMode};
        ApplyTakeGrid(take);
    } else if (take) {
        if (SelectedItemChangedForGrid())
            ApplyTakeGrid(take);
    } else if (g_TakeGrid.applied) {
        g_GridDivision = g_TakeGrid.division;
        g_GridMode = g_TakeGrid.mode;
        ApplyGridInForce();
        g_TakeGrid.applied = false;
    }
}

} // namespace orvik
