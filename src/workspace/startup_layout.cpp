/*
 * Arranges floating toolbars 1 and 2 and the grid selector once the host's windows are there.
 * Under the extension's theme it closes the toolbars, writes their docking keys, shows them again,
 * and only then makes the selector and moves all three into the transport. Each step needs the
 * window that the step before it produced, so the waits between them matter. Under another theme
 * it only runs the show commands of toolbars that are on.
 */
#include "workspace/startup_layout.h"

#include "base/ini_file.h"
#include "base/text.h"
#include "core/host/config_variables.h"
#include "core/host/dockers.h"
#include "core/host/host_windows.h"
#include "core/host/toolbar_windows.h"
#include "core/host/wait_for_window.h"
#include "core/plugin_record.h"
#include "platform/reaper/functions.h"
#include "platform/win32/redraw_pause.h"
#include "ui/dialog_window.h"
#include "windows/grid_selector.h"
#include "workspace/transport_layout.h"

#include <string>

namespace orvik {
namespace {

constexpr int kShowFirstToolbar = 41679;
constexpr int kShowSecondToolbar = 41680;
constexpr int kToolbarLayoutCommand = 41606;

constexpr int kEnvelopeFocusBit = 1;

HWND WaitForToolbar(int number)
{
    return WaitForWindow(kWindowTimeout, FindFloatingToolbar, number);
}

void WriteToolbarDockKeys()
{
    const std::string ini{TextOrEmpty(reaper::get_ini_file())};
    for (const char* toolbar : {"toolbar:1", "toolbar:2"}) {
        WriteIniValue(ini, toolbar, "wnd_vis", "0");
        WriteIniValue(ini, "REAPERdockpref", toolbar, "1.00000000 15");
    }
}

// The commands are toggles, so one is run only from the state that has to change; run blindly, it
// would undo a toolbar that is already right.
void RunWhen(int toggle, int state)
{
    if (reaper::GetToggleCommandState(toggle) == state)
        reaper::Main_OnCommand(toggle, 0);
}

/// Only a 32-bit variable: the bit means nothing to a narrower one.
void FlipEnvelopeFocusBit()
{
    if (ResolveConfigVar("env_deffoc").size() != sizeof(int))
        return;
    // XOR with 1 << 1 changes only the bit of value 2: 4 becomes 6, and 6 becomes 4 again. A
    // second call therefore takes back the first.
    if (const std::optional<int> value = FindConfigInt("env_deffoc"))
        SetConfigInt("env_deffoc", *value ^ (1 << kEnvelopeFocusBit));
}

void EmbedToolbars(HWND right, HWND left)
{
    for (const HWND toolbar : {right, left}) {
        if (toolbar && GetParent(toolbar) == g_MainWindow)
            SendMessageW(toolbar, WM_COMMAND, kDockWindowCommand, 0);
    }
    const HWND transport = FindTransportWindow();
    if (!transport) {
        // Where it was made, in the main window, it would cover the arrange view.
        if (IsWindow(g_TransportGridHwnd))
            ShowWindow(g_TransportGridHwnd, SW_HIDE);
        return;
    }
    // Also without the right toolbar, beside which it sits.
    if (IsWindow(g_TransportGridHwnd))
        SetParent(g_TransportGridHwnd, transport);
    EmbedToolbarInTransport(transport, right, /*rightSide=*/true);
    EmbedToolbarInTransport(transport, left, /*rightSide=*/false);
}

void LayOutForOwnTheme()
{
    // Toolbars still open from the last session are cancelled first, so that the docking keys are
    // written before the commands below show them afresh.
    for (const int number : {2, 1}) {
        if (const HWND toolbar = FindFloatingToolbar(number))
            SendMessageW(toolbar, WM_COMMAND, IDCANCEL, 0);
    }
    // Holds back the main window's redraw until the end of this function, so the steps between
    // don't show one by one.
    const RedrawPause pause{g_MainWindow, /*repaint=*/true};
    WriteToolbarDockKeys();
    WaitForWindow(kWindowTimeout, GetArrangeWindow);
    reaper::Main_OnCommand(kToolbarLayoutCommand, 0);
    RunWhen(kShowFirstToolbar, 0);
    RunWhen(kShowSecondToolbar, 0);

    WaitForWindow(kWindowTimeout, FindTransportWindow);
    const HWND right = WaitForToolbar(2);
    const HWND left = WaitForToolbar(1);
    // Must come before EmbedToolbars, which moves the selector into the transport, and before the
    // transport's window procedure can do anything, as it tests this handle first.
    g_TransportGridHwnd = OpenGridComboBox(g_MainWindow);
    EmbedToolbars(right, left);

    FlipEnvelopeFocusBit();
    if (IsWindow(g_TransportGridHwnd))
        SendMessageW(g_TransportGridHwnd, kUpdateMessage, 0, 0);
}

} // namespace

void ApplyStartupLayout()
{
    if (!IsOrvikTheme()) {
        RunWhen(kShowFirstToolbar, 1);
        RunWhen(kShowSecondToolbar, 1);
        return;
    }
    LayOutForOwnTheme();
}

} // namespace orvik
