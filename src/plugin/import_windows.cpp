#include "plugin/import_windows.h"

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

} // namespace

live::WindowSteps ImportWindowSteps()
{
    return {.presentConsoleAsWarning = PresentConsoleAsWarning};
}

} // namespace orvik
