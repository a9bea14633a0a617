/*
 * Runs the extension's periodic work on the host's timer. `MainTimerTick` guards its four parts
 * separately, so a failure in one does not keep the later ones from running. `RunSteps` holds most
 * of the polling: it ends early while a project loads or a render runs, and otherwise goes from
 * window upkeep to the reactions to changed selections and projects. Several steps talk through
 * flags such as `g_RazorSyncPending`, so their order decides on which tick a change is taken up.
 */
#include "plugin/main_timer.h"

#include "arrange/arrange_changes.h"
#include "arrange/arrange_hook.h"
#include "arrange/god_mode.h"
#include "arrange/razor_commands.h"
#include "arrange/view/smooth_scroll.h"
#include "core/host/keyboard_focus.h"
#include "core/host/project_state.h"
#include "core/project_load.h"
#include "core/settings.h"
#include "live_import/import_hook.h"
#include "midi_editor/editor_hooks.h"
#include "platform/reaper/boundary.h"
#include "platform/reaper/host_state.h"
#include "platform/win32/input.h"
#include "plugin/command_hook.h"
#include "plugin/startup.h"
#include "project/envelopes/auto_envelopes.h"
#include "project/envelopes/envelope_toggles.h"
#include "project/grid/grid_steps.h"
#include "project/tracks/project_commands.h"
#include "project/tracks/record_options.h"
#include "workspace/docker_layout.h"
#include "workspace/host_environment.h"
#include "workspace/window_styling.h"

namespace orvik {
namespace {

void FinishProjectLoad()
{
    // While the host is still loading the active project the flag stays up, and the defaults wait
    // for a later tick.
    if (!g_ProjectJustLoaded || reaper::GetCurrentProjectInLoadSave() == ActiveProject())
        return;
    g_ProjectJustLoaded = false;
    ApplyProjectConfigDefaults();
}

/// Not raised at load, so that a recording under way then is not taken for a start.
bool g_RecordStartArmed = false;

void NoticeRecordingStart()
{
    // Each tick without recording arms the notice and the first tick with it fires and disarms, so
    // a recording that spans 300 ticks is reported once.
    if (!IsRecording()) {
        g_RecordStartArmed = true;
    } else if (g_RecordStartArmed) {
        g_RecordStartArmed = false;
        OnRecordingStarted();
    }
}

void ReactToProjectChange()
{
    const bool changed = HasProjectStateChanged();
    if (changed) {
        g_RazorSyncPending = true;
        if (g_AutoLength)
            AutoProjectLengthStep();
    }
    // A pending refresh is enough by itself, even on a tick on which the project has not changed.
    if (g_AutoHideEnvelopes && (changed || IsEnvelopeRefreshPending()))
        RefreshEnvelopeVisibility();
    if (changed)
        MoveEditCursorToRazorStart(false);
}

void ReactToSelectionChange()
{
    // The count alone would miss a click from one item to another, where it stays at 1 and only
    // the first item differs.
    if (SelectedItemCountChanged() || FirstSelectedItemChanged()) {
        g_RazorSyncPending = true;
        if (!IsAnyButtonOrModifierDown())
            ReframeMidiEditor();
    }
}

void RunSteps()
{
    FinishProjectLoad();
    NoticeRecordingStart();
    // Tested after `FinishProjectLoad`, so the tick that completes a load goes on with the steps
    // below.
    if (g_ProjectJustLoaded || IsRendering())
        return;

    RunAdaptiveGridStep();
    if (FocusWindowChanged())
        RouteKeysByFocus();
    RestyleHookedWindows();
    AdjustDockerToMidiEditor();
    ApplyGodModeStep();
    AutoGridForMidiItemStep();
    InstallMidiEditorHooks();
    SimulateDockerClicksStep();
    MixerFullWindowStep();
    NudgeDockerOnResize();
    if (g_SelectInArea)
        SyncRazorSelectionStep();

    // During a drag the flag stays raised, and a single sync follows once buttons and modifiers
    // are up. The sync step has already had its turn on this tick, so it sees the request on the
    // next one at the earliest.
    if (g_SelectionChangedPending && !IsAnyButtonOrModifierDown()) {
        g_SelectionChangedPending = false;
        g_RazorSyncPending = true;
    }
    CompleteEnvelopeTouch();
    ReactToProjectChange();
    ReactToSelectionChange();
    live::RunDeferredImportSteps();
}

} // namespace

void MainTimerTick()
{
    Guarded("smooth scrolling", RunSmoothScrollSteps);
    Guarded("God Mode", GodModeReleaseCheck);
    Guarded("the main timer", RunSteps);
    Guarded("start-up", RunPendingStartup);
}

} // namespace orvik
