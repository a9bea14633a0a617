#include "core/host/startup_dialogs.h"

#include "platform/reaper/functions.h"
#include "platform/win32/window_search.h"

namespace orvik {

void CancelHostWarning()
{
    if (const HWND warning = FindHostWindowByTitle(TitleMatch::Exact, "REAPER Warning"))
        SendMessageW(warning, WM_COMMAND, IDCANCEL, reinterpret_cast<LPARAM>(warning));
}

void CloseAboutWindow()
{
    // The main window's title holds the project's name, which may contain these words too.
    const HWND about = FindHostWindowByTitle(TitleMatch::Contains, "About REAPER");
    if (about && about != reaper::GetMainHwnd())
        DestroyWindow(about);
}

} // namespace orvik
