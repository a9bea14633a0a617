#include "workspace/browser_splitter.h"

#include "base/numbers.h"
#include "base/parse.h"
#include "base/text.h"
#include "base/until_unload.h"
#include "core/host/dockers.h"
#include "core/host/host_windows.h"
#include "core/host/theme_metrics.h"
#include "core/plugin_record.h"
#include "platform/reaper/functions.h"
#include "platform/win32/input.h"
#include "platform/win32/subclass.h"
#include "platform/win32/window_geometry.h"
#include "workspace/browser_panel.h"

#include <string>
#include <vector>

namespace orvik {
namespace {

constexpr const char* kStateSection = "OrvikBrowserState";
constexpr const char* kStateKey = "toggleaction_state";

/// Stored for an open panel; more is the width of a collapsed one.
constexpr int kOpenState = 6;
constexpr int kClosedWidth = 6;
constexpr int kSnapWidth = 100;

UntilUnload<Subclass> g_BrowserDockSubclass;
bool g_DockSplitterArmed = false;

int StoredState()
{
    return ParseIntText(TextOrEmpty(reaper::GetExtState(kStateSection, kStateKey)));
}

void StoreState(int value)
{
    reaper::SetExtState(kStateSection, kStateKey, std::to_string(value).c_str(), /*persist=*/true);
}

HWND LeftDocker()
{
    return FindDockerByPosition(DockPosition::Left);
}

} // namespace

void EmptyBrowserDocker(HWND docker)
{
    const HWND explorer = FindMediaExplorerWindow();
    const HWND browser = FindFxBrowserWindow();
    std::vector<HWND> strangers;
    for (HWND child = GetWindow(docker, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (child != explorer && child != browser && GetDlgCtrlID(child) != kDockerTabsId)
            strangers.push_back(child);
    }
    for (const HWND stranger : strangers)
        DestroyWindow(stranger);
}

namespace {

/// The messages go to the docker, so x is in its client area; y lies above it, as the host's drags
/// of this splitter do.
LPARAM SplitterPoint(const RECT& docker, int screenX)
{
    return MAKELPARAM(static_cast<WORD>(screenX - docker.left), static_cast<WORD>(docker.top - 20));
}

void Reopen(HWND docker, int width)
{
    DragDockSplitter(docker, /*collapse=*/false, 4, /*buttonAlreadyDown=*/false, width);
    StoreState(kOpenState);
}

/// The user drags the edge shut below 80 pixels, or open past 100.
bool SnapSplitter(HWND docker, const RECT& rect)
{
    const double scale = GetThemeDpiScale();
    const std::optional<POINT> cursor = WndGetCursorPos();
    if (!cursor)
        return false;
    const int state = StoredState();
    if (cursor->x < rect.right && cursor->x <= rect.left + 79 && state <= RoundToInt(6 * scale)) {
        DragDockSplitter(docker, /*collapse=*/true, 4, /*buttonAlreadyDown=*/true, kSnapWidth);
        StoreState(kSnapWidth);
        return true;
    }
    if (cursor->x > rect.left + kSnapWidth && state > RoundToInt(6 * scale)) {
        const RECT now = WndGetWindowRect(docker).value_or(rect);
        PostMessageW(docker, WM_LBUTTONDOWN, 0, SplitterPoint(now, now.right - 1));
        for (const int offset : {24, 48, 72, 96})
            PostMessageW(docker, WM_MOUSEMOVE, 0, SplitterPoint(now, now.right + offset));
        PostMessageW(docker, WM_LBUTTONUP, 0, SplitterPoint(now, now.right + 98));
        SetActiveWindow(g_MainWindow);
        // The user's drag goes on from the new edge.
        PostMessageW(docker, WM_LBUTTONDOWN, MK_LBUTTON,
                     MAKELPARAM(102, static_cast<WORD>(cursor->y - RoundToInt(20 * scale))));
        StoreState(kOpenState);
        return true;
    }
    return false;
}

LRESULT BrowserDockProc(WindowMessage& message)
{
    switch (message.id) {
    case WM_LBUTTONDOWN: {
        const std::optional<RECT> rect = WndGetWindowRect(message.window);
        const std::optional<POINT> cursor = WndGetCursorPos();
        if (rect && cursor && cursor->x >= rect->right - RoundToInt(4 * GetThemeDpiScale()) &&
            cursor->x <= rect->right)
            g_DockSplitterArmed = true;
        break;
    }
    case WM_MOUSEMOVE: {
        const std::optional<RECT> rect = WndGetWindowRect(message.window);
        if (rect && Width(*rect) < kSnapWidth && g_DockSplitterArmed &&
            ReadHeldKeys() == kLeftButton) {
            SnapSplitter(message.window, *rect);
            return 0;
        }
        break;
    }
    case WM_MOVE:
    case WM_SIZE:
    case WM_PAINT:
    case WM_WINDOWPOSCHANGED: LayoutBrowserPanel(); break;
    case WM_GETMINMAXINFO: AllowAnySize(message.lParam); break;
    default: break;
    }
    return message.Forward();
}

} // namespace

void DragDockSplitter(HWND docker, bool collapse, int steps, bool buttonAlreadyDown, int distance)
{
    const std::optional<RECT> found = WndGetWindowRect(docker);
    if (!found)
        return;
    const RECT& rect = *found;
    if (buttonAlreadyDown)
        PostMessageW(docker, WM_LBUTTONUP, 0, SplitterPoint(rect, rect.left - 3));
    PostMessageW(docker, WM_LBUTTONDOWN, 0, SplitterPoint(rect, rect.right - 1));
    if (collapse)
        distance = Width(rect) - kClosedWidth;
    const int step = distance / std::max(steps, 1);
    for (int k = 1; k <= steps; ++k) {
        const int x = collapse ? rect.right - k * step : rect.right + k * step;
        PostMessageW(docker, WM_MOUSEMOVE, 0, SplitterPoint(rect, x));
    }
    if (!buttonAlreadyDown) {
        const int x = collapse ? rect.left - 3 : rect.right + distance;
        PostMessageW(docker, WM_LBUTTONUP, 0, SplitterPoint(rect, x));
    }
    SetActiveWindow(g_MainWindow);
}

bool ToggleBrowserPanel()
{
    const HWND docker = LeftDocker();
    if (!docker)
        return false;
    EmptyBrowserDocker(docker);
    const int state = StoredState();
    const RECT rect = WndGetWindowRect(docker).value_or(RECT{});
    const int width = Width(rect);
    if (state <= kOpenState && width > kClosedWidth) {
        DragDockSplitter(docker, /*collapse=*/true, 4, /*buttonAlreadyDown=*/false, 0);
        StoreState(width);
        return false;
    }
    Reopen(docker, state);
    return true;
}

void OpenBrowserPanel()
{
    const HWND docker = LeftDocker();
    if (!docker)
        return;
    EmptyBrowserDocker(docker);
    const int state = StoredState();
    const RECT rect = WndGetWindowRect(docker).value_or(RECT{});
    if (state <= kOpenState && Width(rect) > kClosedWidth)
        return;
    Reopen(docker, state);
}

void HookBrowserDock(HWND docker)
{
    if (docker && (!g_BrowserDockSubclass || g_BrowserDockSubclass->Window() != docker))
        g_BrowserDockSubclass.Emplace(docker, "the browser docker", BrowserDockProc);
}

void StoreBrowserPanelOpen()
{
    const std::optional<RECT> rect = WndGetWindowRect(LeftDocker());
    if (rect && Width(*rect) > kClosedWidth)
        StoreState(kOpenState);
}

} // namespace orvik
