#include "plugin/import_windows.h"

#include "core/host/host_windows.h"
#include "core/host/wait_for_window.h"
#include "platform/win32/wide_text.h"
#include "platform/win32/window_search.h"

#include <windows.h>

namespace orvik {
namespace {

void PresentConsoleAsWarning()
{
    constexpr int kClearButton = 3;
    const HWND console = WaitForWindow(kWindowTimeout, FindHostWindowByTitle, TitleMatch::Exact,
                                       "ReaScript console output");
    if (!console)
        return;
    WriteWindowText(console, "Project Load Warning");
    if (const HWND button = GetDlgItem(console, kClearButton))
        DestroyWindow(button);
}

/// An effect browser that is open reads the effect folders again on this command; one that is
/// closed has nothing to refresh.
void RescanEffects()
{
    constexpr WPARAM kRescanEffects = 40235;
    if (const HWND browser = FindFxBrowserWindow())
        SendMessageW(browser, WM_COMMAND, kRescanEffects, 0);
}

} // namespace

live::WindowSteps ImportWindowSteps()
{
    return {.presentConsoleAsWarning = PresentConsoleAsWarning, .rescanEffects = RescanEffects};
}

} // namespace orvik
