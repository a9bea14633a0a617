/*
 * Places a small cross button inside the edit field of the media explorer's search box and empties
 * the searches when it is pressed. AddSearchClearButtons creates the one button, and the other
 * public functions do nothing until it exists. Its window procedure finds the state through
 * g_SearchClearButton, draws the cross into a bitmap and copies that to the screen.
 * LayoutSearchClearButton computes the position from the edit field's present size, both at
 * creation and before each painting.
 */
#include "workspace/search_clear_button.h"

#include "base/until_unload.h"
#include "core/console.h"
#include "core/host/theme_colors.h"
#include "core/host/theme_metrics.h"
#include "core/plugin_record.h"
#include "platform/gfx/bitmap.h"
#include "platform/win32/handles.h"
#include "platform/win32/subclass.h"
#include "platform/win32/wide_text.h"
#include "platform/win32/window_geometry.h"
#include "workspace/browser_panel.h"

namespace orvik {
namespace {

constexpr int kInnerEditId = 1001;
constexpr int kButtonId = 3;

constexpr gfx::Color kDefaultBackground = 0xFF0000FF;
constexpr gfx::Color kDefaultCross = 0xFFFFFFFF;

LRESULT SearchClearButtonProc(WindowMessage& message);

// The order of the members matters: `image` needs the length, and `subclass` needs `window` to
// exist. Destruction runs backwards, so the procedure is taken off before the window is destroyed.
struct SearchClearButton {
    SearchClearButton(HWND edit, HWND inner, int length)
        : search{edit},
          innerEdit{inner},
          side{length},
          image{length, length},
          window{CreateWindowExW(0, L"BUTTON", L"", WS_CHILD | WS_TABSTOP, 0, 0, length, length,
                                 inner, reinterpret_cast<HMENU>(static_cast<INT_PTR>(kButtonId)),
                                 g_ModuleInstance, nullptr)},
          subclass{window.get(), "the search clear button", SearchClearButtonProc}
    {}

    HWND search;
    HWND innerEdit;
    int side;
    gfx::Bitmap image;
    UniqueHandle<HWND> window;
    Subclass subclass;
};

UntilUnload<SearchClearButton> g_SearchClearButton;

int Margin()
{
    // Rounds down: a scale of 1.5 gives 3 pixels, and 1.25 gives 2.
    return static_cast<int>(2 * GetThemeDpiScale());
}

/// Moves it only when it is not in its place: a move changes its frame, which repaints it.
void LayoutSearchClearButton(const SearchClearButton& button)
{
    const WindowPos inner = GetWindowPosInParent(button.innerEdit);
    // In an edit field of 300 by 24 with a margin of 2, the side is 20 and x is 276, which leaves
    // 4 pixels at the right. The side serves only for the position; the window keeps the size it
    // was created with.
    const int side = inner.height - 2 * Margin();
    const int x = inner.width - side - 2 * Margin();
    const int y = GetVerticalCenterOffset(button.innerEdit, side);
    const WindowPos now = GetWindowPosInParent(button.window.get());
    if (now.x == x && now.y == y)
        return;
    SetWindowPos(button.window.get(), nullptr, x, y, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

/// The theme's colours when the host's structure is one we know.
std::pair<gfx::Color, gfx::Color> Colors()
{
    const std::optional<ThemeColors> theme = ThemeColors::Current();
    if (!theme)
        return {kDefaultBackground, kDefaultCross};
    // The alpha is forced to full, so the theme's colours are drawn opaque like the defaults.
    return {gfx::FromNative((*theme)[ThemeColor::SearchClearBackground]) | gfx::kOpaque,
            gfx::FromNative((*theme)[ThemeColor::SearchClearCross]) | gfx::kOpaque};
}

void PaintSearchClearButton(SearchClearButton& button)
{
    PAINTSTRUCT paint{};
    // BeginPaint also marks the area as painted; without it Windows would go on sending WM_PAINT.
    const HDC target = BeginPaint(button.window.get(), &paint);
    const auto [background, cross] = Colors();
    gfx::Canvas canvas = button.image.GetCanvas();
    canvas.Clear(background);
    // Whole pixels, so that the cross sits on the grid.
    const int thirdPixels = button.side / 3;
    // Multiplies before dividing: a side of 20 gives 6 and 13, so the strokes run from (6, 6) to
    // (13, 13) and from (13, 6) to (6, 13).
    const int twoThirdsPixels = 2 * button.side / 3;
    const double third = thirdPixels;
    const double twoThirds = twoThirdsPixels;
    const gfx::Paint pen{.color = cross, .opacity = 1.0, .blend = gfx::Blend::Add};
    canvas.DrawLine({third, third}, {twoThirds, twoThirds}, pen);
    canvas.DrawLine({twoThirds, third}, {third, twoThirds}, pen);
    // The finished picture goes over in one copy, so the cleared background is not seen on its
    // own.
    button.image.CopyTo(target);
    EndPaint(button.window.get(), &paint);
}

void ClearSearch(const SearchClearButton& button)
{
    const BrowserPanelWindows& panel = g_BrowserPanel;
    // Both boxes are emptied before a command goes out, so a browser that reads them while
    // handling it finds no old text.
    WriteWindowText(panel.fxFilter, "");
    WriteWindowText(button.search, "");
    SendMessageW(panel.mediaExplorer, WM_COMMAND,
                 MAKEWPARAM(kMediaExplorerSearchId, kSearchTextChanged),
                 reinterpret_cast<LPARAM>(button.search));
    SendMessageW(panel.fxBrowser, WM_COMMAND, MAKEWPARAM(kFxBrowserFilterId, kSearchTextChanged),
                 reinterpret_cast<LPARAM>(panel.fxBrowser));
    SendMessageW(panel.mediaExplorer, WM_COMMAND,
                 MAKEWPARAM(kFxBrowserFilterId, kSearchTextChanged),
                 reinterpret_cast<LPARAM>(panel.mediaExplorer));
}

void UpdateSearchClearButton(const SearchClearButton& button)
{
    // Looks at the box anew, so after ClearSearch this hides the button.
    const bool hasText = GetWindowTextLengthW(button.search) > 0;
    ShowWindow(button.window.get(), hasText ? SW_SHOW : SW_HIDE);
}

LRESULT SearchClearButtonProc(WindowMessage& message)
{
    // Creating the window and the subclass can already bring messages, before the global holds the
    // button.
    if (!g_SearchClearButton)
        return message.Forward();
    SearchClearButton& button = *g_SearchClearButton;
    switch (message.id) {
    // Placed first: a changed frame would be erased after the painting.
    case WM_PAINT:
        LayoutSearchClearButton(button);
        PaintSearchClearButton(button);
        return 0;
    // Reports the background as erased; PaintSearchClearButton covers it all, and erasing first
    // would flicker.
    case WM_ERASEBKGND: return 1;
    case WM_SIZE: LayoutSearchClearButton(button); return 0;
    // Acts on the press and does not forward it, so the standard button neither takes the focus
    // from the search box nor captures the mouse.
    case WM_LBUTTONDOWN:
        ClearSearch(button);
        UpdateSearchClearButton(button);
        return 0;
    default: return message.Forward();
    }
}

} // namespace

void AddSearchClearButtons()
{
    const HWND search = g_BrowserPanel.search;
    if (!search) {
        PrintToConsole("\"No edit_hwnd\" No edit_hwnd\n");
        return;
    }
    const HWND inner = GetDlgItem(search, kInnerEditId);
    if (!inner) {
        PrintToConsole("\"No inedit_hwnd\" No inedit_hwnd\n");
        return;
    }
    // Has to match the side in LayoutSearchClearButton. An edit field of 4 pixels with a margin of
    // 2 gives 0, and no bitmap or window can be made of that.
    const int side = GetWindowPosInParent(inner).height - 2 * Margin();
    if (side <= 0)
        return;
    // Set before the button exists: the edit field then leaves out the area of its child windows
    // when it draws.
    SetWindowLongPtrW(inner, GWL_STYLE, GetWindowLongPtrW(inner, GWL_STYLE) | WS_CLIPCHILDREN);
    SearchClearButton& button = g_SearchClearButton.Emplace(search, inner, side);
    LayoutSearchClearButton(button);
    UpdateSearchClearButton(button);
}

void ShowSearchClearButton(bool show)
{
    // Goes by `show` alone: true shows the button over an empty box too.
    if (g_SearchClearButton)
        ShowWindow(g_SearchClearButton->window.get(), show ? SW_SHOW : SW_HIDE);
}

void RaiseSearchClearButton()
{
    if (!g_SearchClearButton)
        return;
    const HWND button = g_SearchClearButton->window.get();
    // GW_CHILD gives the topmost child, so a button that is already on top is not moved again.
    if (GetWindow(GetParent(button), GW_CHILD) != button)
        SetWindowPos(button, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    // The search box draws over it.
    InvalidateRect(button, nullptr, FALSE);
}

void RelayOutSearchClearButton()
{
    // Sent, not posted, so the button is in place when this returns.
    if (g_SearchClearButton)
        SendMessageW(g_SearchClearButton->window.get(), WM_SIZE, 0, 0);
}

} // namespace orvik
