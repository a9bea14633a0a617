#include "plugin/import_windows.h"

#include "core/host/host_windows.h"
#include "platform/win32/wide_text.h"
#include "platform/win32/window_search.h"

#include <windows.h>

namespace orvik {
namespace {

/// The host makes its console inside the call that prints, so it is there or not at all; it keeps
/// the title that an earlier report gave it.
void PresentConsoleAsWarning()
{
    constexpr int kClearButton = 3;
    constexpr const char* kWarningTitle = "Project Load Warning";
    HWND console = FindHostWindowByTitle(TitleMatch::Exact, "ReaScript console output");
    if (!console)
        console = FindHostWindowByTitle(TitleMatch::Exact, kWarningTitle);
    if (!console)
        return;
    WriteWindowText(console, kWarningTitle);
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
