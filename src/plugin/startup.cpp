#include "plugin/startup.h"

#include "arrange/config_tweaks.h"
#include "arrange/track_panel.h"
#include "core/host/startup_dialogs.h"
#include "core/host/window_creation_hook.h"
#include "core/plugin_record.h"
#include "core/settings.h"
#include "core/update/update_check.h"
#include "platform/reaper/commands.h"
#include "platform/reaper/host_state.h"
#include "plugin/command_hook.h"
#include "project/tracks/linked_toggles.h"
#include "theme/icon_refresh.h"
#include "theme/item_images.h"
#include "workspace/browser_panel.h"
#include "workspace/docker_layout.h"
#include "workspace/host_environment.h"
#include "workspace/startup_layout.h"
#include "workspace/window_styling.h"

#include <windows.h>

namespace orvik {
namespace {

bool g_StartupPending = true;

/// A modal box disables the main window.
bool IsHostReady()
{
    return IsWindowEnabled(g_MainWindow) && !IsRendering();
}

void SetEditingOptions()
{
    // Past the hook, whose reaction to the overlap option would set the lanes of every track. A
    // project loaded before now has chosen that option already, and keeps its choice.
    const CommandHookBypass bypass;
    SwitchStackingKeepingLanes(ProjectUsesFreeMode());
    SwitchCommand(HostCommand::ToggleRazorAffectsAllEnvelopes, true);
    SwitchCommand(HostCommand::ToggleEnvelopePointsMoveWithItems, true);
}

} // namespace

void RunPendingStartup()
{
    if (!g_StartupPending)
        return;
    if (!IsHostReady()) {
        if (g_winclose)
            CancelHostWarning();
        return;
    }

    // Lowered first: a step that shows a box lets the next tick in.
    g_StartupPending = false;
    SetUpHostEnvironment();
    ApplyStartupLayout();
    SetUpBrowserPanel();
    HookDockerWindows();
    ApplyFontToHostWindows();
    InstallCbtHook();
    InstallTrackPanelHook();
    CheckThemeScaleChange();
    CopyItemBackgroundToSelected();
    if (g_winclose)
        CloseAboutWindow();
    SetEditingOptions();
    CheckForUpdate();
}

} // namespace orvik
