#include "workspace/browser_panel.h"

#include "base/ini_file.h"
#include "base/numbers.h"
#include "base/text.h"
#include "base/until_unload.h"
#include "core/console.h"
#include "core/host/dockers.h"
#include "core/host/host_ini.h"
#include "core/host/host_windows.h"
#include "core/host/layout_nudges.h"
#include "core/host/restart.h"
#include "core/host/theme_metrics.h"
#include "core/host/wait_for_window.h"
#include "core/plugin_record.h"
#include "platform/reaper/edit_scopes.h"
#include "platform/reaper/functions.h"
#include "platform/win32/input.h"
#include "platform/win32/subclass.h"
#include "platform/win32/wide_text.h"
#include "platform/win32/window_geometry.h"
#include "platform/win32/window_search.h"
#include "platform/win32/window_state.h"
#include "workspace/browser_splitter.h"
#include "workspace/browser_trees.h"
#include "workspace/search_clear_button.h"

#include <array>
#include <string>

#include <windowsx.h>

namespace orvik {
namespace {

constexpr int kShowMediaExplorer = 50124;
constexpr int kShowFxBrowser = 40271;
constexpr WPARAM kExplorerLayoutCommand = 42190;
constexpr WPARAM kExplorerSearchCommand = 42125;

constexpr int kMediaTreeId = 1000;
constexpr int kMediaListId = 1001;
constexpr int kMediaPathId = 1008;
constexpr int kFxListId = 1071;
constexpr int kFxTreeId = 1176;
constexpr int kFxFilterLabelId = 1138;

/// A combo box of the media explorer took the focus: the clear button may lie below it now.
constexpr WORD kComboGotFocus = CBN_SETFOCUS;

/// The effect browser's own search and buttons, which the shared search replaces.
constexpr int kHiddenFxControls[] = {kFxFilterLabelId, kFxBrowserFilterId, 1, 2, 3};

/// The media explorer's tool row, moved to the top.
constexpr int kExplorerToolbarControls[] = {1451, 1004, 40018, kMediaExplorerSearchId};

enum Pane { kExplorer, kBrowser, kFxTree, kFxList, kMediaTree, kMediaList, kSearch, kDock, kPanes };
std::array<UntilUnload<Subclass>, kPanes> g_PaneSubclasses;

/// The media explorer's list, in screen coordinates, as the last procedure that needed it read it.
RECT g_MeListRect{};

BrowserPanelWindows& Panel()
{
    return g_BrowserPanel;
}

int Scaled(double length)
{
    return RoundToInt(length * GetThemeDpiScale());
}

RECT ScreenRect(HWND window)
{
    return WndGetWindowRect(window).value_or(RECT{});
}

void RefreshListRect()
{
    g_MeListRect = ScreenRect(GetDlgItem(Panel().mediaExplorer, kMediaListId));
}

POINT ClientPoint(HWND window, LONG x, LONG y)
{
    return WndScreenToClient(window, {x, y}).value_or(POINT{});
}

int HalfListHeight()
{
    return Height(g_MeListRect) / 2;
}

int ParentWidthMinusMargin(HWND window)
{
    return Width(ScreenRect(GetParent(window))) - Scaled(5);
}

/// With `inset`, one pixel inside the rectangle on every side.
void PlaceOver(HWND window, HWND parent, const RECT& screen, int inset)
{
    const POINT origin = ClientPoint(parent, screen.left, screen.top);
    SetWindowPos(window, nullptr, origin.x + inset, origin.y + inset, Width(screen) - 2 * inset,
                 Height(screen) - 2 * inset, kKeepZOrder);
}

bool IsInFrontInDock(HWND browser)
{
    return browser && GetVisibleFirstChild(Panel().dock) == browser;
}

bool IsCursorIn(RECT area, int extraBelow)
{
    area.bottom += extraBelow;
    const POINT cursor = WndGetCursorPos().value_or(POINT{-1, -1});
    return PtInRect(&area, cursor) != FALSE;
}

bool IsButtonOrWheel(UINT id, bool withLeftClick)
{
    return (withLeftClick && id == WM_LBUTTONDOWN) || id == WM_LBUTTONDBLCLK ||
           id == WM_RBUTTONDOWN || id == WM_MOUSEWHEEL;
}

/// The host would close the browser, which must stay in the panel. Its destruction passes: a
/// procedure that never learns of it would keep the window's state after it is gone.
bool IsCloseRequest(const WindowMessage& message)
{
    return message.id == WM_COMMAND && message.wParam == IDCANCEL;
}

void ShareSearch()
{
    const std::string text = ReadWindowText(Panel().search);
    ShowSearchClearButton(!text.empty());
    InvalidateRect(Panel().search, nullptr, TRUE);
    WriteWindowText(Panel().fxFilter, text);
    SendMessageW(Panel().fxBrowser, WM_COMMAND, MAKEWPARAM(kFxBrowserFilterId, kSearchTextChanged),
                 reinterpret_cast<LPARAM>(Panel().fxBrowser));
}

LRESULT MediaExplorerPanelProc(WindowMessage& message)
{
    const BrowserPanelWindows& panel = Panel();
    switch (message.id) {
    case WM_WINDOWPOSCHANGING: {
        auto& position = *reinterpret_cast<WINDOWPOS*>(message.lParam);
        const RECT parent = ScreenRect(GetParent(message.window));
        position.x = 0;
        position.y = 0;
        position.cx = Width(parent) - Scaled(5);
        position.cy = Height(parent);
        if (const HWND mirror = FxTreeMirrorWindow())
            PlaceOver(mirror, message.window, ScreenRect(panel.fxTree), 1);
        RelayOutSearchClearButton();
        return 0;
    }
    case WM_GETMINMAXINFO: AllowAnySize(message.lParam); return 0;
    case WM_MOUSEACTIVATE: RaiseSearchClearButton(); break;
    case WM_COMMAND:
        if (IsCloseRequest(message))
            return 0;
        if (HIWORD(message.wParam) == kComboGotFocus)
            RaiseSearchClearButton();
        if (LOWORD(message.wParam) == kMediaExplorerSearchId &&
            HIWORD(message.wParam) == kSearchTextChanged)
            ShareSearch();
        break;
    default:
        if (IsButtonOrWheel(message.id, true) && IsInFrontInDock(message.window) &&
            IsCursorIn(ScreenRect(panel.fxTree), 7)) {
            if (message.id == WM_MOUSEWHEEL) {
                SendMessageW(panel.fxTree, message.id, message.wParam, message.lParam);
                SendMessageW(message.window, WM_PAINT, 0, 0);
            } else {
                const RefreshHold freeze;
                POINT point = WndGetCursorPos().value_or(POINT{});
                point = ClientPoint(panel.fxTree, point.x, point.y);
                SendMessageW(panel.fxTree, message.id, message.wParam,
                             MAKELPARAM(point.x, point.y));
                RaiseToTop(panel.fxBrowser);
            }
        }
        break;
    }
    return message.Forward();
}

LRESULT FxBrowserPanelProc(WindowMessage& message)
{
    const BrowserPanelWindows& panel = Panel();
    switch (message.id) {
    case WM_WINDOWPOSCHANGING: {
        auto& position = *reinterpret_cast<WINDOWPOS*>(message.lParam);
        position.x = 0;
        position.y = GetWindowPosInParent(panel.mediaList).y;
        position.cx = ParentWidthMinusMargin(message.window);
        position.cy = Height(ScreenRect(GetDlgItem(panel.mediaExplorer, kMediaListId)));
        if (const HWND mirror = MediaTreeMirrorWindow())
            PlaceOver(mirror, message.window, ScreenRect(panel.mediaTree), 1);
        return 0;
    }
    case WM_GETMINMAXINFO: AllowAnySize(message.lParam); return 0;
    case WM_COMMAND:
        if (IsCloseRequest(message))
            return 0;
        break;
    default:
        if (IsButtonOrWheel(message.id, false) && IsInFrontInDock(message.window) &&
            IsCursorIn(ScreenRect(panel.mediaTree), Scaled(7))) {
            if (message.id == WM_MOUSEWHEEL) {
                SendMessageW(panel.mediaTree, message.id, message.wParam, message.lParam);
            } else {
                const RefreshHold freeze;
                RaiseToTop(panel.mediaExplorer);
            }
        }
        break;
    }
    return message.Forward();
}

/// The panel decides where the pane goes. With `passOn` the pane then sees the changed position.
template <void (*Place)(HWND pane, WINDOWPOS& position), bool passOn = false>
LRESULT PlacedPaneProc(WindowMessage& message)
{
    if (message.id == WM_GETMINMAXINFO) {
        AllowAnySize(message.lParam);
        return 0;
    }
    if (message.id != WM_WINDOWPOSCHANGING)
        return message.Forward();
    Place(message.window, *reinterpret_cast<WINDOWPOS*>(message.lParam));
    return passOn ? message.Forward() : 0;
}

void PlaceFxTree(HWND, WINDOWPOS& position)
{
    const BrowserPanelWindows& panel = Panel();
    position.x = 7;
    position.y = 0;
    position.cy = HalfListHeight();
    const HWND capture = GetCapture();
    if (capture && capture == panel.fxBrowser) {
        RefreshListRect();
        const int half = HalfListHeight();
        SetWindowPos(panel.mediaTree, nullptr, position.x, position.y, position.cx, half,
                     kKeepZOrder);
        if (const HWND mirror = MediaTreeMirrorWindow())
            SetWindowPos(mirror, nullptr, position.x + 1, half + 1, position.cx - 2, half - 2,
                         kKeepZOrder);
    } else if (capture) {
        RefreshListRect();
        const RECT tree = ScreenRect(panel.mediaTree);
        position.x = ClientPoint(panel.fxBrowser, tree.left, tree.top).x;
        position.cx = Width(tree);
    }
}

void PlaceFxList(HWND pane, WINDOWPOS& position)
{
    const BrowserPanelWindows& panel = Panel();
    position.y = 0;
    position.x += Scaled(1);
    position.cx += Scaled(4);
    position.cy = Height(g_MeListRect);
    if (GetCapture() && GetCapture() == panel.fxBrowser) {
        const RECT list = ScreenRect(pane);
        const POINT at = ClientPoint(panel.mediaExplorer, list.left, g_MeListRect.top);
        for (const HWND media : {panel.mediaList, GetDlgItem(panel.mediaExplorer, kMediaListId)})
            SetWindowPos(media, nullptr, at.x, at.y, position.cx, Height(g_MeListRect),
                         kKeepZOrder);
    } else {
        position.x = ClientPoint(panel.fxBrowser, g_MeListRect.left, g_MeListRect.top).x;
        position.cx = Width(g_MeListRect);
    }
}

void PlaceMediaTree(HWND, WINDOWPOS& position)
{
    const BrowserPanelWindows& panel = Panel();
    const HWND capture = GetCapture();
    if (capture && capture == panel.fxBrowser) {
        position.cy = HalfListHeight();
        position.y = GetWindowPosInParent(panel.mediaList).y + position.cy;
    } else {
        position.y += position.cy / 2;
        position.cy /= 2;
        if (capture && capture == panel.mediaExplorer) {
            SetWindowPos(panel.fxTree, nullptr, 0, 0, position.cx, 0, kKeepZOrder);
            if (const HWND mirror = FxTreeMirrorWindow()) {
                const HWND path = GetDlgItem(panel.mediaExplorer, kMediaPathId);
                SetWindowPos(mirror, nullptr, GetWindowPosInParent(path).x + 1,
                             GetWindowPosInParent(panel.mediaList).y + 1,
                             Width(ScreenRect(panel.fxTree)) - 2, HalfListHeight() - 2,
                             kKeepZOrder);
            }
        }
    }
}

constexpr auto FxTreePaneProc = PlacedPaneProc<PlaceFxTree>;
constexpr auto FxListPaneProc = PlacedPaneProc<PlaceFxList>;
constexpr auto MeTreePaneProc = PlacedPaneProc<PlaceMediaTree, /*passOn=*/true>;

LRESULT MeListPaneProc(WindowMessage& message)
{
    const BrowserPanelWindows& panel = Panel();
    switch (message.id) {
    case WM_GETMINMAXINFO: AllowAnySize(message.lParam); return 0;
    case WM_KEYDOWN:
    case WM_KEYUP:
        // Left and right page through the list.
        if (message.wParam == VK_RIGHT)
            return message.Forward(VK_NEXT, message.lParam);
        if (message.wParam == VK_LEFT)
            return message.Forward(VK_PRIOR, message.lParam);
        break;
    case WM_WINDOWPOSCHANGING:
        RefreshListRect();
        if (GetCapture() && GetCapture() == panel.mediaExplorer) {
            const POINT at = ClientPoint(panel.fxBrowser, g_MeListRect.left, g_MeListRect.top);
            SetWindowPos(panel.fxList, nullptr, at.x, 0, Width(g_MeListRect), 0, kKeepZOrder);
        }
        return 0;
    default: break;
    }
    return message.Forward();
}

LRESULT SearchComboProc(WindowMessage& message)
{
    if (message.id != WM_PAINT)
        return message.Forward();
    message.Forward();
    RaiseSearchClearButton();
    return 0;
}

void Hook(Pane pane, HWND window, const char* name, Subclass::Handler handler)
{
    UntilUnload<Subclass>& held = g_PaneSubclasses[pane];
    if (window && (!held || held->Window() != window))
        held.Emplace(window, name, std::move(handler));
}

void OfferDockingAndRestart(const std::string& ini)
{
    WriteIniValue(ini, kHostIniSection, "fxadd_vis", "1");
    WriteIniValue(ini, kHostIniSection, "fxadd_dock", "1");
    WriteIniValue(ini, kHostIniSection, "dockersel1", "explorer");
    WriteIniValue(ini, kHostIniSection, "dockermode0", "0");
    WriteIniValue(ini, kHostIniSection, "dockermode1", "1");
    WriteIniValue(ini, "REAPERdockpref", "explorer", "0.50000000 1");
    WriteIniValue(ini, "REAPERdockpref", "fxbrowser", "0.50000000 1");
    WriteIniValue(ini, "reaper_explorer", "visible", "1");
    RestartReaper();
}

void SetExplorerOption(const std::string& ini, std::string_view key, std::string_view value,
                       WPARAM command)
{
    if (ReadIniValue(ini, "reaper_explorer", key).value_or("") == value)
        return;
    SendMessageW(FindMediaExplorerWindow(), WM_COMMAND, command, 0);
    WriteIniValue(ini, "reaper_explorer", key, value);
}

/// Closed and opened again, so that the host docks them as the ini file now says.
void ReopenBrowsers()
{
    for (const HWND browser : {FindMediaExplorerWindow(), FindFxBrowserWindow()}) {
        if (browser)
            DestroyWindow(browser);
    }
    if (!FindMediaExplorerWindow())
        reaper::Main_OnCommand(kShowMediaExplorer, 0);
    if (!FindFxBrowserWindow())
        reaper::Main_OnCommand(kShowFxBrowser, 0);
    for (const HWND browser : {WaitForWindow(kWindowTimeout, FindMediaExplorerWindow),
                               WaitForWindow(kWindowTimeout, FindFxBrowserWindow)}) {
        if (browser && GetParent(browser) == g_MainWindow)
            SendMessageW(browser, WM_COMMAND, kDockWindowCommand, 0);
    }
}

HWND ChildTitledOr(HWND parent, std::string_view title, int id)
{
    if (!parent)
        return nullptr;
    const HWND titled = FindChildWindowByTitle(parent, title, TitleMatch::Exact);
    return titled ? titled : GetDlgItem(parent, id);
}

void FindPanelWindows()
{
    BrowserPanelWindows& panel = Panel();
    panel.mediaExplorer = WaitForWindow(kWindowTimeout, FindMediaExplorerWindow);
    panel.fxBrowser = WaitForWindow(kWindowTimeout, FindFxBrowserWindow);
    panel.dock = FindDockerByPosition(DockPosition::Left);
    panel.mediaList = ChildTitledOr(panel.mediaExplorer, "List1", kMediaListId);
    panel.mediaTree = ChildTitledOr(panel.mediaExplorer, "Tree1", kMediaTreeId);
    panel.fxList = panel.fxBrowser ? GetDlgItem(panel.fxBrowser, kFxListId) : nullptr;
    panel.fxTree = panel.fxBrowser ? GetDlgItem(panel.fxBrowser, kFxTreeId) : nullptr;
    panel.search =
        panel.mediaExplorer ? GetDlgItem(panel.mediaExplorer, kMediaExplorerSearchId) : nullptr;
    panel.fxFilter = panel.fxBrowser ? GetDlgItem(panel.fxBrowser, kFxBrowserFilterId) : nullptr;

    const std::pair<HWND, const char*> reports[] = {
        {panel.mediaExplorer, "no me_hwnd"}, {panel.fxBrowser, "no fx_hwnd"},
        {panel.dock, "no dock_left"},        {panel.mediaList, "no me_right"},
        {panel.fxList, "no fx_right"},       {panel.fxTree, "no fx_left"},
        {panel.search, "no edit_hwnd"},      {panel.fxFilter, "no filter_hwnd"},
    };
    for (const auto& [window, report] : reports) {
        if (!window)
            PrintToConsole(report);
    }
}

void ShowPanelWindows()
{
    const BrowserPanelWindows& panel = Panel();
    for (const HWND browser : {panel.mediaExplorer, panel.fxBrowser}) {
        if (browser && !IsWindowVisible(browser))
            ShowWindow(browser, SW_SHOW);
    }
    if (panel.fxBrowser) {
        for (const int id : kHiddenFxControls)
            ShowWindow(GetDlgItem(panel.fxBrowser, id), SW_HIDE);
    }
    if (const HWND tabs = panel.dock ? GetDlgItem(panel.dock, kDockerTabsId) : nullptr)
        ShowWindow(tabs, SW_HIDE);
}

void HookPanelWindows()
{
    const BrowserPanelWindows& panel = Panel();
    Hook(kFxTree, panel.fxTree, "the effect tree", FxTreePaneProc);
    Hook(kFxList, panel.fxList, "the effect list", FxListPaneProc);
    Hook(kMediaTree, panel.mediaTree, "the media tree", MeTreePaneProc);
    Hook(kSearch, panel.search, "the media search", SearchComboProc);
    Hook(kMediaList, panel.mediaList, "the media list", MeListPaneProc);
    Hook(kExplorer, panel.mediaExplorer, "the media explorer", MediaExplorerPanelProc);
    Hook(kBrowser, panel.fxBrowser, "the effect browser", FxBrowserPanelProc);
    HookBrowserDock(panel.dock);
}

/// Its tool row goes to the top of the panel.
void RaiseExplorerToolbar()
{
    const HWND explorer = Panel().mediaExplorer;
    if (!explorer)
        return;
    for (const int id : kExplorerToolbarControls) {
        const HWND control = GetDlgItem(explorer, id);
        const std::optional<RECT> rect = WndGetWindowRect(control);
        if (!rect)
            continue;
        const int x = ClientPoint(GetParent(control), rect->left, rect->top).x;
        SetWindowPos(control, nullptr, x, 5, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    }
}

} // namespace

void SetUpBrowserPanel()
{
    const std::string ini{TextOrEmpty(reaper::get_ini_file())};
    if (ReadIniValue(ini, kHostIniSection, "dockermode1").value_or("") != "1")
        OfferDockingAndRestart(ini);
    SetExplorerOption(ini, "layout", "2", kExplorerLayoutCommand);
    SetExplorerOption(ini, "search", "195", kExplorerSearchCommand);
    ReopenBrowsers();
    if (const HWND docker = FindDockerByPosition(DockPosition::Left))
        EmptyBrowserDocker(docker);

    FindPanelWindows();
    ShowPanelWindows();
    HookPanelWindows();
    MirrorBrowserTrees();
    LayoutBrowserPanel();
    const BrowserPanelWindows& panel = Panel();
    if (panel.mediaExplorer)
        reaper::DockWindowRemove(panel.mediaExplorer);
    if (panel.mediaTree)
        SetFocus(panel.mediaTree);
    if (panel.dock)
        NudgeWindowWithClicks(panel.dock);
    RaiseExplorerToolbar();
    StoreBrowserPanelOpen();
    AddSearchClearButtons();
}

void LayoutBrowserPanel()
{
    const BrowserPanelWindows& panel = Panel();
    const RECT dock = ScreenRect(panel.dock);
    if (!panel.dock || !IsWindow(panel.dock))
        return;
    const int margin = Scaled(5);
    if (IsWindow(panel.fxBrowser))
        SetWindowPos(panel.fxBrowser, nullptr, 0, BrowserPanelHeaderHeight(), Width(dock) - margin,
                     Height(dock), kKeepZOrder);
    if (IsWindow(panel.mediaExplorer))
        SetWindowPos(panel.mediaExplorer, nullptr, 0, 0, Width(dock) - margin, Height(dock),
                     kKeepZOrder);
    RefreshListRect();
    if (!IsWindow(panel.fxBrowser))
        return;
    const RECT tree = ScreenRect(panel.mediaTree);
    const POINT treeAt = ClientPoint(panel.fxBrowser, tree.left, tree.top);
    SetWindowPos(panel.fxTree, nullptr, treeAt.x, 0, Width(tree), HalfListHeight(), kKeepZOrder);
    const POINT listAt = ClientPoint(panel.fxBrowser, g_MeListRect.left, g_MeListRect.top);
    SetWindowPos(panel.fxList, nullptr, listAt.x, 0, Width(g_MeListRect), Height(g_MeListRect),
                 kKeepZOrder);
}

int BrowserPanelHeaderHeight()
{
    return Scaled(28);
}

void SwapBrowserPanelFront()
{
    BrowserPanelWindows& panel = Panel();
    panel.mediaExplorer = FindMediaExplorerWindow();
    panel.fxBrowser = FindFxBrowserWindow();
    const HWND front = GetVisibleFirstChild(panel.dock);
    const HWND behind = front == panel.mediaExplorer ? panel.fxBrowser : panel.mediaExplorer;
    if (behind)
        RaiseToTop(behind);
    LayoutBrowserPanel();
    InvalidateRect(panel.fxTree, nullptr, TRUE);
}

std::vector<HWND> VisibleMainWindowChildren()
{
    std::vector<HWND> children;
    for (HWND child = GetWindow(g_MainWindow, GW_CHILD); child;
         child = GetWindow(child, GW_HWNDNEXT)) {
        if (IsWindowVisible(child))
            children.push_back(child);
    }
    return children;
}

} // namespace orvik
