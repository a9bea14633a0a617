/*
 * Connects the extension to the host on loading and takes everything down again on unloading.
 * `ReaperPluginEntry` checks the record, then `Load` fetches the host's functions before anything
 * that calls them, and goes on to settings, actions, hooks, timer and control surface. The
 * registrations live in one list that is dropped at unload. A load that fails halfway takes the
 * same way out as a normal unload, so what it had registered by then goes too.
 */
#include "arrange/arrange_hook.h"
#include "base/until_unload.h"
#include "core/actions.h"
#include "core/console.h"
#include "core/message_box.h"
#include "core/plugin_record.h"
#include "core/settings.h"
#include "core/task_queue.h"
#include "live_import/import_hook.h"
#include "platform/reaper/boundary.h"
#include "platform/reaper/functions.h"
#include "platform/reaper/registration.h"
#include "plugin/action_table.h"
#include "plugin/command_hook.h"
#include "plugin/control_surface.h"
#include "plugin/import_windows.h"
#include "plugin/main_timer.h"
#include "plugin/menu_hook.h"
#include "plugin/project_config_hooks.h"
#include "script/registration.h"
#include "script/script_api.h"
#include "theme/icon_refresh.h"
#include "workspace/transport_layout.h"

#include <fmt/format.h>

#include <list>

#include <windows.h>

namespace orvik {
namespace {

constexpr std::string_view kErrorTitle = "Orvik extension error";
constexpr std::string_view kHookErrorTitle = "Orvik  extension error";

UntilUnload<std::list<Registration>> g_Registrations;

template <typename T>
bool Register(std::string_view key, T* value)
{
    // A refused registration stays in the list as well; the result only tells the caller about it.
    return g_Registrations.GetOrCreate().emplace_back(key, value).IsAccepted();
}

template <typename Hook>
void RegisterHook(std::string_view key, Hook* hook, std::string_view errorTitle)
{
    // A refusal is reported but does not end the load, so the extension can run without one of
    // these hooks.
    if (!Register(key, hook))
        ShowMessage(fmt::format("Could not register {}", key), errorTitle);
}

// The version is compared for equality, so a newer host interface is turned down just like an
// older one. Both function pointers are needed later and are checked here, before `ConnectToHost`
// uses them.
bool IsUsable(const reaper::PluginRecord& record)
{
    return record.callerVersion == reaper::kPluginVersion && record.lookupFunction &&
           record.registerFunction;
}

bool ConnectToHost(const reaper::PluginRecord& record)
{
    g_PluginRec = &record;
    g_MainWindow = record.mainWindow;

    // A single missing function is enough to give up the load, since later code calls them without
    // asking again.
    if (const int missing = reaper::LoadHostFunctions(record.lookupFunction); missing > 0) {
        ShowMessage(fmt::format("Failed to load {} expected API function(s)", missing),
                    kErrorTitle);
        return false;
    }
    if (!reaper::HasScrollBarFunctions()) {
        PrintToConsole("Loading  Unable to import CoolSB_GetScrollInfo function.");
        return false;
    }
    reaper::plugin_register = record.registerFunction;
    return true;
}

bool RegisterProjectConfigHooks()
{
    return Register("projectconfig", &g_ProjectConfigHooks);
}

void RegisterCommandHooks()
{
    RegisterHook("hookcommand2", OnHookCommand2, kHookErrorTitle);
    RegisterHook("hookcommand", OnHookCommand, kHookErrorTitle);
    RegisterHook("hookcustommenu", OnHookCustomMenu, kHookErrorTitle);
    RegisterHook("toggleaction", OnToggleAction, kErrorTitle);
}

bool Load(const reaper::PluginRecord& record)
{
    if (!ConnectToHost(record))
        return false;

    LoadExtensionSettings();
    RegisterActionTable();
    RegisterProjectConfigHooks();
    InstallArrangeHooks(CheckThemeScaleChange);
    HookTransportWindow(true);

    Register("timer", MainTimerTick);
    if (!InstallControlSurface())
        PrintToConsole("TimeSlice init error.");
    // Unlike the timer or the control surface, the import hook is essential: a refusal makes
    // `Load` return false, and the entry point then unloads.
    if (!Register("projectimport", live::PrepareImportHook(ImportWindowSteps())))
        return false;
    RegisterScriptFunctions();

    RegisterCommandHooks();
    if (!RegisterExportedFunctions(&record))
        ShowMessage("Could not register Exported Funcs", kErrorTitle);
    reaper::AddExtensionsMainMenu();

    RestoreSampleToggle();
    InitTaskQueue(/*stop=*/false);
    return true;
}

/// The host frees the library next, so nothing may be left that points into it.
void Unload()
{
    // Comes before the record is cleared, so that whatever runs while the objects go can still
    // reach it.
    DropInstalledObjects();
    g_PluginRec = nullptr;
}

} // namespace
} // namespace orvik

/// The host calls this with its record to load the extension, and with null to unload it.
/// Returns 1 when the extension is now loaded.
extern "C" __declspec(dllexport) int ReaperPluginEntry(HINSTANCE instance,
                                                       const reaper::PluginRecord* record)
{
    using namespace orvik;

    g_ModuleInstance = instance;
    // Nothing has been installed by this call yet, so it can return without the unloading below.
    if (record && !IsUsable(*record))
        return 0;
    if (record && Guarded("loading", false, [&] { return Load(*record); }))
        return 1;
    // Reached with a null record, and also when `Load` returned false or failed under its guard.
    Guarded("unloading", Unload);
    return 0;
}
