/*
 * Restarts the host once the user agrees, by starting a second instance and then sending this one
 * the quit command.
 */
#include "core/host/restart.h"

#include "platform/reaper/commands.h"
#include "platform/win32/this_process.h"

#include <fmt/format.h>

#include <windows.h>

namespace orvik {

bool RestartReaper()
{
    if (reaper::ShowMessageBox("REAPER will now restart. Continue?", "Restart REAPER", MB_YESNO) !=
        IDYES)
        return false;

    // Starting comes before quitting, so a failed start leaves this session open.
    if (const DWORD error = StartAnotherInstance(); error != ERROR_SUCCESS) {
        const std::string text = fmt::format("Failed to restart REAPER. Error code: {}", error);
        reaper::ShowMessageBox(text.c_str(), "Error", MB_OK);
        return false;
    }
    RunCommand(HostCommand::Quit);
    return true;
}

} // namespace orvik
