/*
 * Places toolbar 1, toolbar 2 and the grid selector inside the transport and keeps them there.
 * EmbedToolbarInTransport reparents a toolbar once; after that the subclassed window procedure
 * repeats the layout on each WM_PAINT, so resizing the transport needs no handling of its own. The
 * layout functions also tell the theme how much room to leave, through two theme parameters. Since
 * changing a parameter refreshes the layouts from within a paint, the last write to each is
 * remembered in a global and not repeated.
 */
#include "workspace/transport_layout.h"

#include "base/numbers.h"
#include "base/text.h"
#include "base/until_unload.h"
#include "core/host/dockers.h"
#include "core/host/host_windows.h"
#include "core/host/screen_scale.h"
#include "core/host/theme_metrics.h"
#include "core/host/toolbar_windows.h"
#include "core/host/wait_for_window.h"
#include "core/plugin_record.h"
#include "platform/reaper/functions.h"
#include "platform/win32/input.h"
#include "platform/win32/subclass.h"
#include "platform/win32/window_geometry.h"
#include "windows/grid_selector.h"

#include <utility>

#include <windowsx.h>

namespace orvik {
namespace {

constexpr int kLeftToolbar = 1;
constexpr int kRightToolbar = 2;
constexpr int kGridListId = 1;
constexpr int kUnsetParameter = -777;

UntilUnload<Subclass> g_TransportSubclass;
bool g_GridRightClickPending = false;

/// What the host made of the value that we last gave a theme parameter: it clamps to its limits.
struct ParameterWrite {
    int asked = kUnsetParameter;
    int got = kUnsetParameter;
};

// One record for each parameter, as the two ends of the transport are written independently.
ParameterWrite g_LeftIdent;
ParameterWrite g_RightIdent;

/// Sets the parameter and refreshes the layouts, unless it holds the value already or the host
/// clamped it to what it holds now.
void KeepThemeParameter(std::string_view description, int wanted, ParameterWrite& last)
{
    int value = kUnsetParameter;
    const int index = FindThemeLayoutParameter(description, value);
    // If 900 was asked for and the host made it 500, the record is {900, 500}. The next paint
    // wants 900 again, finds 500 and stops here; without this test each paint would write and
    // refresh once more. A value that something else has changed since, say to 400, no longer
    // matches the record and is written again.
    if (index < 0 || value == wanted || (last.asked == wanted && last.got == value))
        return;
    reaper::ThemeLayout_SetParameter(index, wanted, /*persist=*/false);
    // Read back, because the host may have stored something other than what was asked.
    FindThemeLayoutParameter(description, value);
    last = {wanted, value};
    reaper::ThemeLayout_RefreshAll();
}

// Drops the fraction towards zero, so 29.9 gives 29, where RoundToInt is used for positions and
// sizes that should go to the nearest pixel.
int Truncated(double value)
{
    return static_cast<int>(value);
}

// The docker's tab control alone doesn't count as content. A window with no children at all is
// empty too.
bool IsEmptyDocker(HWND window)
{
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (GetDlgCtrlID(child) != kDockerTabsId)
            return false;
    }
    return true;
}

/// The frame that held a docked toolbar, once nothing else is in it.
bool IsLeftOverFrame(HWND window, HWND transport)
{
    // The frame may be gone already, be the main window, or lie within the transport; destroying
    // it in the latter two cases would take live windows along.
    if (!IsWindow(window) || window == g_MainWindow || IsWindowWithin(window, transport))
        return false;
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (!IsEmptyDocker(child))
            return false;
    }
    return true;
}

/// A pop-up that became a child would still be drawn as one.
void MakeChildStyle(HWND toolbar)
{
    // SetParent leaves the style bits alone, so WS_CHILD has to be set and WS_POPUP cleared by
    // hand.
    LONG_PTR style = GetWindowLongPtrW(toolbar, GWL_STYLE);
    style = (style & ~WS_CLIPSIBLINGS) | WS_CHILD | WS_CLIPCHILDREN;
    SetWindowLongPtrW(toolbar, GWL_STYLE, style & ~WS_POPUP);
    SetWindowLongPtrW(toolbar, GWL_EXSTYLE,
                      GetWindowLongPtrW(toolbar, GWL_EXSTYLE) & ~WS_EX_TOOLWINDOW);
}

// All four edges count as inside, unlike PtInRect, which leaves out the right and bottom ones.
bool IsInside(const RECT& area, POINT point)
{
    return point.x >= area.left && point.x <= area.right && point.y >= area.top &&
           point.y <= area.bottom;
}

LRESULT TransportWndProc(WindowMessage& message)
{
    // Only the start-up layout under the extension's theme makes the selector. Under another
    // theme the user's toolbars stay where they are.
    if (!IsWindow(g_TransportGridHwnd))
        return message.Forward();
    switch (message.id) {
    case WM_PARENTNOTIFY:
        // A child that is clicked reports the press to its parent here, with the position in the
        // parent's client area. The press is only remembered; the menu opens on the WM_CONTEXTMENU
        // that follows.
        if (LOWORD(message.wParam) == WM_RBUTTONDOWN) {
            const POINT click{GET_X_LPARAM(message.lParam), GET_Y_LPARAM(message.lParam)};
            if (IsInside(LayoutRightTransportToolbar(nullptr), click))
                g_GridRightClickPending = true;
        }
        break;
    case WM_CONTEXTMENU: {
        // Passing null asks for the selector's area without moving the toolbar, but the call still
        // places the selector and may write the theme parameter.
        const RECT area = LayoutRightTransportToolbar(nullptr);
        POINT cursor = WndGetCursorPos().value_or(POINT{-1, -1});
        ScreenToClient(message.window, &cursor);
        if (!IsInside(area, cursor))
            break;
        // The flag is cleared as it is read, so one press opens at most one menu. Within the area
        // the message ends here either way, which keeps the transport's own menu from opening over
        // the selector.
        if (std::exchange(g_GridRightClickPending, false))
            ShowTransportGridMenu();
        return 0;
    }
    // The layout runs before the message is forwarded, so the transport paints with its children
    // already in place.
    case WM_PAINT: {
        // A toolbar of that title that floats elsewhere is the user's to place.
        const auto embedded = [&](int number) {
            const HWND toolbar = FindFloatingToolbar(number);
            return toolbar && GetParent(toolbar) == message.window ? toolbar : nullptr;
        };
        LayoutRightTransportToolbar(embedded(kRightToolbar));
        LayoutLeftTransportToolbar(embedded(kLeftToolbar));
        break;
    }
    default: break;
    }
    return message.Forward();
}

} // namespace

bool IsOrvikTheme()
{
    return TextOrEmpty(reaper::GetLastColorThemeFile()).find("Orvik") != std::string_view::npos;
}

void HookTransportWindow(bool install)
{
    if (!install)
        return;
    if (const HWND transport = FindTransportWindow())
        g_TransportSubclass.Emplace(transport, "the transport", TransportWndProc);
}

void EmbedToolbarInTransport(HWND transport, HWND toolbar, bool rightSide)
{
    if (!toolbar || !transport)
        return;
    // Read before SetParent, after which the toolbar's parent is the transport and the way back to
    // the old frame is lost. For a docked toolbar the parent is the docker and the grandparent its
    // frame.
    const HWND formerFrame = GetParent(GetParent(toolbar));
    SetParent(toolbar, transport);
    // The handle can die during the move. The toolbar is then looked up afresh by its number, with
    // a time limit, and the new window is moved instead.
    if (!IsWindow(toolbar)) {
        toolbar = WaitForWindow(kWindowTimeout, FindFloatingToolbar,
                                rightSide ? kRightToolbar : kLeftToolbar);
        if (!toolbar)
            return;
        SetParent(toolbar, transport);
    }
    MakeChildStyle(toolbar);
    if (rightSide)
        LayoutRightTransportToolbar(toolbar);
    else
        LayoutLeftTransportToolbar(toolbar);
    if (!IsWindowVisible(toolbar))
        ShowWindow(toolbar, SW_SHOW);
    // What held the toolbar when it was docked; but never the main window, or a frame that holds
    // more than empty dockers.
    if (!rightSide && IsLeftOverFrame(formerFrame, transport))
        DestroyWindow(formerFrame);
}

void LayoutLeftTransportToolbar(HWND toolbar)
{
    const HWND transport = FindTransportWindow();
    if (!IsWindow(toolbar) || !IsWindow(transport))
        return;
    const double scale = GetThemeDpiScale();
    const int x = RoundToInt(scale * 7.0);
    const int height = RoundToInt(scale * 30.0);
    const int y = GetVerticalCenterOffset(transport, Truncated(scale * 30.0));
    const int width = ComputeScaledToolbarWidth(ToolbarKind::Floating, kLeftToolbar);
    SetWindowPos(toolbar, nullptr, x, y, width, height, kKeepZOrder);
    // The theme gets the unscaled width plus the left margin of 7: a toolbar 200 wide gives 207,
    // whatever the scale.
    KeepThemeParameter("Transport Left Ident",
                       ComputeToolbarWidth(ToolbarKind::Floating, kLeftToolbar) + 7, g_LeftIdent);
}

RECT LayoutRightTransportToolbar(HWND toolbar)
{
    const HWND transport = FindTransportWindow();
    const double scale = GetThemeDpiScale();
    const double screenScale = GetDpiScale();
    const std::optional<RECT> bounds = WndGetWindowRect(transport);
    const int width = bounds ? bounds->right - bounds->left : 0;
    const int toolbarWidth = ComputeScaledToolbarWidth(ToolbarKind::Floating, kRightToolbar);
    // Both positions count back from the transport's right edge. At scale 1, with a transport 1000
    // wide and a toolbar 200 wide, the selector starts at 929 and the toolbar at 699, so it ends
    // at 899, 30 before the selector.
    const int gridX = Truncated(width - scale * 71.0);
    const int toolbarX = Truncated(width - (scale * 101.0 + toolbarWidth));

    if (IsWindow(toolbar)) {
        const int y = GetVerticalCenterOffset(transport, Truncated(scale * 30.0));
        SetWindowPos(toolbar, nullptr, toolbarX, y, toolbarWidth, RoundToInt(scale * 30.0),
                     kKeepZOrder);
    }
    const int gridY = GetVerticalCenterOffset(transport, Truncated(scale * 22.0));
    const int gridWidth = Truncated(screenScale * 63.0);
    const int gridHeight = Truncated(screenScale * 22.0);
    if (IsWindow(g_TransportGridHwnd)) {
        SetWindowPos(g_TransportGridHwnd, nullptr, gridX, gridY, gridWidth, gridHeight,
                     kKeepZOrder);
        if (const HWND list = GetDlgItem(g_TransportGridHwnd, kGridListId)) {
            const std::optional<RECT> listBounds = WndGetWindowRect(list);
            const int listHeight = listBounds ? listBounds->bottom - listBounds->top : 0;
            // Centres the list vertically: 18 high in 22 gives an offset of 2. A list taller than
            // the selector starts at 0 rather than above it.
            const int listY = std::max(0, (Truncated(scale * 22.0) - listHeight) / 2);
            SetWindowPos(list, nullptr, 0, listY, gridWidth, gridHeight, kKeepZOrder);
        }
    }
    KeepThemeParameter("Transport Right Ident", toolbarX, g_RightIdent);
    return {gridX, gridY, Truncated(scale * 63.0 + gridX), Truncated(scale * 22.0 + gridY)};
}

int FindThemeLayoutParameter(std::string_view description, int& value)
{
    // The host's parameters have no count here, so the loop runs until the host refuses an index.
    // The first match wins, and `value` is left as it was when there is none, so callers must set
    // it beforehand or test the index.
    for (int index = 0;; ++index) {
        const char* text = nullptr;
        int current = 0;
        if (!reaper::ThemeLayout_GetParameter(index, &text, &current, nullptr, nullptr, nullptr))
            return -1;
        if (TextOrEmpty(text) == description) {
            value = current;
            return index;
        }
    }
}

} // namespace orvik
