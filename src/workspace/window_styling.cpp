/*
 * Gives lists in the host's windows the extension's typeface in two ways. At start-up
 * ApplyFontToHostWindows walks the top-level windows that exist and takes those of the host's
 * process, whatever their title. Later, RestyleHookedWindows drains the queue of new windows and
 * takes only those whose title or class name contains one of the listed parts.
 */
#include "workspace/window_styling.h"

#include "core/host/window_creation_hook.h"
#include "core/plugin_record.h"
#include "platform/reaper/boundary.h"
#include "platform/win32/wide_text.h"
#include "theme/list_font.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include <windows.h>

namespace orvik {
namespace {

/// Parts of the titles, or class names, of the host's windows whose lists take the typeface.
constexpr std::string_view kRestyledWindows[] = {
    "Actions",
    "ReaScript console output",
    "Track Manager",
    "Browse FX",
    "Media Explorer",
    "Undo History",
    "Performance Meter",
    "FX: Track",
    "FX: Item",
    "Nudge/Set Items",
    "Peaks Display Settings",
    "Region/Marker Manager",
    "Screensets/Layouts",
    "Project Bay",
    "REAPER Preferences",
};

std::string ClassNameOf(HWND window)
{
    // When the call fails the length is 0, which gives an empty name; RestyleHookedWindows relies
    // on that to spot windows it can't judge yet.
    wchar_t name[256]{};
    const int length = GetClassNameW(window, name, std::size(name));
    return ToUtf8(std::wstring_view{name, static_cast<std::size_t>(std::max(length, 0))});
}

bool IsRestyled(std::string_view name, std::string_view className)
{
    // A part may stand anywhere in the name, with case respected: "FX: Track 3" matches "FX:
    // Track", but "actions" doesn't match "Actions".
    return std::ranges::any_of(kRestyledWindows, [&](std::string_view part) {
        return name.find(part) != std::string_view::npos ||
               className.find(part) != std::string_view::npos;
    });
}

BOOL CALLBACK ApplyUiFontToProcessWindowsProc(HWND window, LPARAM processId) noexcept
{
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    // EnumWindows passes the windows of other processes too, hence the comparison. An exception
    // must not leave this noexcept callback, as that would end the program. Returning TRUE keeps
    // the enumeration going after a window that failed.
    if (owner == static_cast<DWORD>(processId))
        Guarded("the list font", [&] { ApplyListFontToWindowTree(window); });
    return TRUE;
}

} // namespace

void ApplyFontToHostWindows()
{
    if (!g_MainWindow)
        return;
    DWORD processId = 0;
    GetWindowThreadProcessId(g_MainWindow, &processId);
    EnumWindows(ApplyUiFontToProcessWindowsProc, static_cast<LPARAM>(processId));
}

void RestyleHookedWindows()
{
    std::vector<HWND> notReady;
    for (const HWND window : g_CbtWindowQueue.TakePending()) {
        if (!IsWindow(window))
            continue;
        const std::string className = ClassNameOf(window);
        const std::string title = ReadWindowText(window);
        // A window caught early may have no names so far. It goes back into the queue for the next
        // call, after the loop, while one that was destroyed in the meantime is dropped.
        if (className.empty() && title.empty())
            notReady.push_back(window);
        else if (IsRestyled(title.empty() ? className : title, className))
            ApplyListFontToWindowTree(window);
    }
    if (!notReady.empty())
        g_CbtWindowQueue.PutBack(notReady);
}

} // namespace orvik
