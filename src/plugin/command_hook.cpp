#include "plugin/command_hook.h"

#include "base/scope.h"
#include "core/actions.h"
#include "platform/reaper/boundary.h"
#include "platform/reaper/commands.h"
#include "project/tracks/linked_toggles.h"
#include "project/tracks/record_options.h"

#include <algorithm>

namespace orvik {
namespace {

/// Up while the hook runs host commands itself, which then pass through untouched.
bool g_HookCommandBusy = false;

bool ChangesItemSelection(HostCommand command)
{
    switch (command) {
    case HostCommand::SelectAll:
    case HostCommand::SelectAllItems:
    case HostCommand::CopyItems:
    case HostCommand::DuplicateItems:
    case HostCommand::DuplicateSelectedArea:
    case HostCommand::GlueItems:
    case HostCommand::EncloseItemsInRazorAreas: return true;
    default: return false;
    }
}

void KeepTogglesInStep(HostCommand command)
{
    const ScopedValue busy{g_HookCommandBusy, true};
    RunLinkedToggles(command);
}

/// These actions are answered here too, for callers that reach only this hook.
bool RunOwnAction(HostCommand command)
{
    constexpr std::string_view kIds[] = {"ORVIK_MNTRS", "ORVIK_EXTRS", "ORVIK_REN_IT",
                                         "ORVIK_TR_NOTES"};
    return std::ranges::any_of(kIds, [&](std::string_view id) {
        return RunActionIfCommand(id, static_cast<int>(command));
    });
}

/// So that the record-time options are switched back when the user stops a recording.
bool RouteTransportCommand(HostCommand command)
{
    if (!g_TransportInterception)
        return false;
    switch (command) {
    case HostCommand::Play: HandlePlayCommand(); return true;
    case HostCommand::Stop: HandleStopCommand(); return true;
    case HostCommand::PlayStop:
        if (!IsCommandOn(HostCommand::Play))
            HandlePlayCommand();
        else
            HandleStopCommand();
        return true;
    case HostCommand::StopAndDeleteRecording:
        if (!IsCommandOn(HostCommand::Record))
            return false;
        HandleStopAndDeleteCommand();
        return true;
    default: return false;
    }
}

bool HandleCommand(HostCommand command)
{
    if (g_HookCommandBusy)
        return false;

    KeepTogglesInStep(command);
    if (ChangesItemSelection(command))
        g_SelectionChangedPending = true;
    return RouteTransportCommand(command) || RunOwnAction(command);
}

} // namespace

bool OnHookCommand(int command, int)
{
    return Guarded("the command hook", false,
                   [&] { return HandleCommand(static_cast<HostCommand>(command)); });
}

} // namespace orvik
