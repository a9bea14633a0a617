#include "plugin/main_timer.h"

#include "core/host/keyboard_focus.h"
#include "core/host/project_state.h"
#include "core/project_load.h"
#include "core/settings.h"
#include "live_import/import_hook.h"
#include "platform/reaper/boundary.h"
#include "platform/reaper/host_state.h"
#include "plugin/startup.h"
#include "project/envelopes/auto_envelopes.h"
#include "project/envelopes/envelope_toggles.h"
#include "project/tracks/project_commands.h"
#include "project/tracks/record_options.h"

namespace orvik {
namespace {

void FinishProjectLoad()
{
    if (!g_ProjectJustLoaded || reaper::GetCurrentProjectInLoadSave() == ActiveProject())
        return;
    g_ProjectJustLoaded = false;
}

/// Not raised at load, so that a recording under way then is not taken for a start.
bool g_RecordStartArmed = false;

void NoticeRecordingStart()
{
    if (!IsRecording()) {
        g_RecordStartArmed = true;
    } else if (g_RecordStartArmed) {
        g_RecordStartArmed = false;
        OnRecordingStarted();
    }
}

void ReactToProjectChange()
{
    const bool changed = ProjectStateChanged();
    if (changed && g_AutoLength)
        AutoProjectLengthStep();
    if (g_AutoHideEnvelopes && (changed || IsEnvelopeRefreshPending()))
        RefreshEnvelopeVisibility();
}

void RunSteps()
{
    FinishProjectLoad();
    NoticeRecordingStart();
    if (g_ProjectJustLoaded || IsRendering())
        return;

    if (FocusWindowChanged())
        RouteKeysByFocus();

    CompleteEnvelopeTouch();
    ReactToProjectChange();
    live::RunDeferredImportSteps();
}

} // namespace

void MainTimerTick()
{
    Guarded("the main timer", RunSteps);
    Guarded("start-up", RunPendingStartup);
}

} // namespace orvik
