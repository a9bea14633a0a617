/*
 * Decides, for a main-section command that the host is about to run, whether the extension deals
 * with it instead. `OnHookCommand` passes it under a guard to `HandleCommand`, which tries the
 * item replacements first, then does side work for a few commands, and last asks the grid, the
 * transport and the extension's own actions. One busy flag, shared with `CommandHookBypass`, sends
 * commands issued from inside the extension straight on to the host, so that the hook does not
 * react to itself. A changed item selection is merely flagged here, and the main timer acts on it.
 */
#include "plugin/command_hook.h"

#include "arrange/item_commands.h"
#include "arrange/razor_commands.h"
#include "arrange/track_panel.h"
#include "base/scope.h"
#include "core/actions.h"
#include "core/host/host_windows.h"
#include "core/settings.h"
#include "platform/reaper/boundary.h"
#include "platform/reaper/commands.h"
#include "project/grid/adaptive_grid.h"
#include "project/tracks/linked_toggles.h"
#include "project/tracks/record_options.h"
#include "ui/dialog_window.h"
#include "workspace/virtual_keyboard.h"

#include <algorithm>
#include <utility>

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
    // A host toggle switched by the links comes back through this hook, where the flag keeps it
    // from setting off links of its own.
    const ScopedValue busy{g_HookCommandBusy, true};
    RunLinkedToggles(command);
}

/// These actions are answered here too, for callers that reach only this hook.
bool RunOwnAction(HostCommand command)
{
    constexpr std::string_view kIds[] = {"ORVIK_MNTRS", "ORVIK_EXTRS", "ORVIK_REN_IT",
                                         "ORVIK_TR_NOTES"};
    // The search stops at the first id whose action ran, so one command runs at most one of them.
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
        // The host has not acted yet, so the play state tells which half of the toggle is meant.
        if (!IsCommandOn(HostCommand::Play))
            HandlePlayCommand();
        else
            HandleStopCommand();
        return true;
    case HostCommand::StopAndDeleteRecording:
        // With no recording under way the host keeps its own handling of the command.
        if (!IsCommandOn(HostCommand::Record))
            return false;
        HandleStopAndDeleteCommand();
        return true;
    default: return false;
    }
}

/// While the grid adapts, the host's own halving and doubling change its density instead.
bool ScaleAdaptiveGrid(HostCommand command)
{
    if (!g_AutoGrid)
        return false;
    switch (command) {
    // The division stays within 0.25 and 4.0: halving 0.25 gives 0.125, which is raised to 0.25
    // again, and doubling 3.0 gives 6.0, which is cut to 4.0. At a limit the command still counts
    // as dealt with, so the host's grid does not move either.
    case HostCommand::HalveGrid: g_GridDivision = std::max(g_GridDivision / 2.0, 0.25); break;
    case HostCommand::DoubleGrid: g_GridDivision = std::min(g_GridDivision * 2.0, 4.0); break;
    default: return false;
    }
    if (HWND window = FindTransportGridWindow())
        SendMessageW(window, kUpdateMessage, 0, 0);
    return true;
}

/// The host's duplicate and paste leave the items they copied from selected too.
bool ReplaceItemCommand(HostCommand command)
{
    const ScopedValue busy{g_HookCommandBusy, true};
    switch (command) {
    case HostCommand::DuplicateItems: DuplicateItemsKeepSelection(); return true;
    case HostCommand::Paste: PasteItemsKeepSelection(); return true;
    default: return false;
    }
}

bool HandleCommand(HostCommand command)
{
    if (g_HookCommandBusy)
        return false;
    // A replaced command returns before the selection test further down, so its selection change
    // is flagged here.
    if (ReplaceItemCommand(command)) {
        g_SelectionChangedPending = true;
        return true;
    }
    // Done before the host sees the command, so that the render starts with the time selection
    // already set.
    if (command == HostCommand::RenderProject)
        TimeSelectionFromRazorEdits();
    if (command == HostCommand::RenameTrack)
        g_TrackRenameState = 0;

    KeepTogglesInStep(command);
    if (ChangesItemSelection(command))
        g_SelectionChangedPending = true;
    // The hook runs ahead of the toggle, so a state of off means that the keyboard is about to
    // open. Closing it is left to the host.
    if (command == HostCommand::ToggleVirtualKeyboard && !IsCommandOn(command)) {
        const ScopedValue busy{g_HookCommandBusy, true};
        ShowVirtualKeyboardTranslucent(/*open=*/true);
        return true;
    }
    return ScaleAdaptiveGrid(command) || RouteTransportCommand(command) || RunOwnAction(command);
}

} // namespace

// Keeping the earlier value lets bypasses nest: an inner one saves true and puts true back, and
// the flag drops when the outermost one ends.
CommandHookBypass::CommandHookBypass() : m_wasBusy{std::exchange(g_HookCommandBusy, true)} {}

CommandHookBypass::~CommandHookBypass()
{
    g_HookCommandBusy = m_wasBusy;
}

bool OnHookCommand(int command, int)
{
    // After a failure the answer is false, so the host runs the command as if there were no hook.
    return Guarded("the command hook", false,
                   [&] { return HandleCommand(static_cast<HostCommand>(command)); });
}

} // namespace orvik
