/*
 * Fills two child windows with copies of the browsers' folder trees and hands a click on a copy
 * over to the real tree. MirrorBrowserTrees opens each copy inside the opposite browser, fills it
 * through CopyTree and subclasses it last. The real windows are looked up in g_BrowserPanel at
 * each use, while the two Mirror globals remember the copies. They hold weak references, so a copy
 * that has been closed reads as null and the steps for it do nothing.
 */
#include "workspace/browser_trees.h"

#include "base/until_unload.h"
#include "core/host/scroll_bars.h"
#include "core/host/theme_metrics.h"
#include "platform/reaper/edit_scopes.h"
#include "platform/win32/subclass.h"
#include "platform/win32/window_geometry.h"
#include "ui/controls/tree_view.h"
#include "ui/dialog_window.h"
#include "workspace/browser_panel.h"

#include <memory>
#include <string>

namespace orvik {
namespace {

constexpr const char* kFxTreeTitle = "FxTree";
constexpr const char* kMediaTreeTitle = "MeTree";

class BrowserTree final : public DialogWindow {
public:
    BrowserTree(HWND parent, std::string_view title) : DialogWindow{parent, title, Kind::Child}
    {
        m_tree = std::make_shared<WinTreeView>(*this);
        // Compares the text, not the pointer. At a scale of 1.5 the indent is 18 pixels.
        if (title == kMediaTreeTitle)
            m_tree->SetIndent(static_cast<int>(12 * GetThemeDpiScale()));
        AddControl(m_tree);
    }

    WinTreeView& Tree() { return *m_tree; }

private:
    std::shared_ptr<WinTreeView> m_tree;
};

struct Mirror {
    // Does not keep the window alive: once its owner lets go, lock() gives null and OpenMirror
    // makes a new one.
    std::weak_ptr<BrowserTree> window;
    UntilUnload<Subclass> subclass;
};

Mirror g_FxTreeWindow;
Mirror g_MeTreeWindow;

HWND WindowOf(const Mirror& mirror)
{
    const std::shared_ptr<BrowserTree> window = mirror.window.lock();
    return window && IsWindow(window->Handle()) ? window->Handle() : nullptr;
}

HWND TreeOf(const Mirror& mirror)
{
    // For a closed copy this is GetDlgItem on a null window, which gives null, and
    // SyncScrollPosition then returns early.
    return GetDlgItem(WindowOf(mirror), WinTreeView::kId);
}

HWND OpenMirror(Mirror& mirror, HWND parent, const char* title)
{
    std::shared_ptr<BrowserTree> window = mirror.window.lock();
    if (!window || !IsWindow(window->Handle())) {
        window = OpenWindow<BrowserTree>(parent, title);
        mirror.window = window;
    }
    // Runs for a reused window too, so each opening resets place and size. At a scale of 1.5 that
    // is 450 by 750 pixels, while the offset of 400 is not scaled.
    const double scale = GetThemeDpiScale();
    window->SetPosition(0, 400);
    window->SetSize(static_cast<int>(300 * scale), static_cast<int>(500 * scale));
    return window->Handle();
}

void CopyTree(Mirror& mirror, HWND source)
{
    const std::shared_ptr<BrowserTree> window = mirror.window.lock();
    if (!window || !IsWindow(source))
        return;
    const HWND tree = TreeOf(mirror);
    SendMessageW(tree, WM_SETFONT, SendMessageW(source, WM_GETFONT, 0, 0), TRUE);
    window->Tree().CopyItemsFrom(source);
    // Comes after the items: an empty tree has no range to scroll in.
    SyncScrollPosition(source, tree);
}

/// The real trees take the scroll positions of their copies.
void SyncFxBrowserScroll()
{
    SyncScrollPosition(TreeOf(g_FxTreeWindow), g_BrowserPanel.fxTree);
}

void SyncMediaExplorerScroll()
{
    SyncScrollPosition(TreeOf(g_MeTreeWindow), g_BrowserPanel.mediaTree);
}

/// Clicked, a copy hands over to the real tree in the other browser: `refreshOther` brings the
/// other copy up to date, `syncScroll` scrolls the real tree as this copy is, and `browser` comes
/// to the front.
LRESULT MirrorProc(WindowMessage& message, void (*refreshOther)(), void (*syncScroll)(),
                   HWND browser)
{
    if (message.id == WM_WINDOWPOSCHANGING) {
        const HWND tree = GetDlgItem(message.window, WinTreeView::kId);
        const RECT bounds = WndGetWindowRect(message.window).value_or(RECT{});
        SetWindowPos(tree, nullptr, 0, 0, Width(bounds), std::abs(Height(bounds)),
                     SWP_NOMOVE | SWP_NOZORDER);
        return message.Forward();
    }
    // The high word of WM_MOUSEACTIVATE's lParam names the mouse message behind it, so a right
    // click or the wheel passes through.
    if (message.id != WM_MOUSEACTIVATE || HIWORD(message.lParam) != WM_LBUTTONDOWN)
        return message.Forward();

    // Lives until the return, so it spans the refresh, the scrolling and the raise. The real tree
    // is scrolled before its browser comes to the front, so it does not jump in view.
    const RefreshHold freeze;
    refreshOther();
    syncScroll();
    RaiseToTop(browser);
    return 0;
}

LRESULT FxTreeWindowProc(WindowMessage& message)
{
    // The handle is read at each message, so a browser that was opened again is the one raised.
    return MirrorProc(message, MirrorMediaExplorerTree, SyncFxBrowserScroll,
                      g_BrowserPanel.fxBrowser);
}

LRESULT MeTreeWindowProc(WindowMessage& message)
{
    return MirrorProc(message, MirrorFxBrowserTree, SyncMediaExplorerScroll,
                      g_BrowserPanel.mediaExplorer);
}

void HookMirror(Mirror& mirror, Subclass::Handler procedure)
{
    const HWND window = WindowOf(mirror);
    // A second set-up leaves a hooked window alone; only a copy made anew gets a new subclass.
    if (window && (!mirror.subclass || mirror.subclass->Window() != window))
        mirror.subclass.Emplace(window, "a browser's tree copy", std::move(procedure));
}

} // namespace

HWND OpenFxTreeWindow(HWND parent)
{
    return OpenMirror(g_FxTreeWindow, parent, kFxTreeTitle);
}

HWND OpenMediaTreeWindow(HWND parent)
{
    return OpenMirror(g_MeTreeWindow, parent, kMediaTreeTitle);
}

HWND FxTreeMirrorWindow()
{
    return WindowOf(g_FxTreeWindow);
}

HWND MediaTreeMirrorWindow()
{
    return WindowOf(g_MeTreeWindow);
}

void MirrorFxBrowserTree()
{
    CopyTree(g_FxTreeWindow, g_BrowserPanel.fxTree);
}

void MirrorMediaExplorerTree()
{
    CopyTree(g_MeTreeWindow, g_BrowserPanel.mediaTree);
}

void SyncScrollPosition(HWND source, HWND target)
{
    if (!IsWindow(source) || !IsWindow(target) || source == target)
        return;
    for (const ScrollBar bar : {ScrollBar::Vertical, ScrollBar::Horizontal}) {
        const std::optional<ScrollInfo> info = GetWindowScrollInfo(source, bar);
        // Ends both directions: without a vertical position the horizontal one is not tried.
        if (!info)
            return;
        SetWindowScrollPos(target, bar, info->position);
    }
}

void MirrorBrowserTrees()
{
    const BrowserPanelWindows& panel = g_BrowserPanel;
    if (panel.mediaExplorer) {
        OpenFxTreeWindow(panel.mediaExplorer);
        MirrorFxBrowserTree();
    }
    if (panel.fxBrowser) {
        OpenMediaTreeWindow(panel.fxBrowser);
        MirrorMediaExplorerTree();
    }
    // Both hooks are tried even if a browser is absent; HookMirror skips a copy that has no
    // window.
    HookMirror(g_FxTreeWindow, FxTreeWindowProc);
    HookMirror(g_MeTreeWindow, MeTreeWindowProc);
}

} // namespace orvik
