#include "core/host/keyboard_focus.h"

#include "base/change_detector.h"
#include "core/host/host_windows.h"
#include "platform/reaper/commands.h"

#include <windows.h>

namespace orvik {

bool FocusWindowChanged()
{
    static ChangeDetector<HWND> focus;
    return focus.Changed(GetFocus());
}

void RouteKeysByFocus()
{
    const HWND focus = GetFocus();
    const bool isInBrowser = IsWindowWithin(FindMediaExplorerWindow(), focus) ||
                             IsWindowWithin(FindFxBrowserWindow(), focus);
    SwitchCommand(HostCommand::ToggleKeysToVirtualKeyboard, !isInBrowser);
}

} // namespace orvik
