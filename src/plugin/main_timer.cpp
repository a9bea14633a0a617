#include "plugin/main_timer.h"

#include "core/host/keyboard_focus.h"
#include "core/project_load.h"
#include "live_import/import_hook.h"
#include "platform/reaper/boundary.h"
#include "platform/reaper/host_state.h"
#include "plugin/startup.h"
#include "project/grid/grid_steps.h"

namespace orvik {
namespace {

void FinishProjectLoad()
{
    if (!g_ProjectJustLoaded || reaper::GetCurrentProjectInLoadSave() == ActiveProject())
        return;
    g_ProjectJustLoaded = false;
}

void RunSteps()
{
    FinishProjectLoad();
    if (g_ProjectJustLoaded || IsRendering())
        return;

    RunAdaptiveGridStep();
    if (FocusWindowChanged())
        RouteKeysByFocus();
    AutoGridForMidiItemStep();

    live::RunDeferredImportSteps();
}

} // namespace

void MainTimerTick()
{
    Guarded("the main timer", RunSteps);
    Guarded("start-up", RunPendingStartup);
}

} // namespace orvik
