/*
 * Builds the main window and keeps its views, dockers and transport bar laid out. A change of size
 * or of a docker leads to `PlaceViews`, which computes the whole layout anew and marks the display
 * stale. Menu commands go to the host's command list, while opening the extensions menu runs the
 * registered menu hooks, by the same message whether a user or `OpenExtensionsMenu` opens it.
 */
#include "gui/main_frame.h"

#include "model/host.h"

#include <algorithm>
#include <utility>

namespace standin {
namespace {

constexpr int kUndoCommand = 40029;
constexpr int kPlayOrStopCommand = 40044;

// `WS_CLIPCHILDREN` keeps the frame from painting over its views.
constexpr DWORD kStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
constexpr int kCornerId = 1259;
constexpr int kPanelWidth = Display::kTrackPanelAtStart.width;
constexpr int kRulerHeight = 30;
constexpr int kTransportHeight = 44;

/// Tests may want a view that is wider than the screen.
constexpr POINT kGreatestSize{8192, 8192};

Rect BoundsAtStart()
{
    constexpr Rect kArrange = Display::kArrangeAtStart;
    RECT rect{0, 0, kPanelWidth + kArrange.width,
              kRulerHeight + kArrange.height + kTransportHeight};
    // Adds borders, caption and one menu line around the wanted client area. The left and top
    // edges become negative, so the size is a difference: from -8 to 1008 makes 1016.
    AdjustWindowRect(&rect, kStyle, TRUE);
    return {0, 0, rect.right - rect.left, rect.bottom - rect.top};
}

} // namespace

// The `Window` base is built first, so `Handle()` already serves as parent for the views, which
// follow in the order of their declaration.
MainFrame::MainFrame(Host& host)
    : Window{{.className = L"REAPERwnd",
              .title = "Stand-in host",
              .style = kStyle,
              .bounds = BoundsAtStart()}},
      arrange{host, Handle()},
      ruler{host, Handle()},
      trackPanel{host, Handle()},
      transport{host, Handle()},
      corner{{.className = L"REAPERCorner", .parent = Handle(), .id = kCornerId}},
      host_{host}
{
    HMENU bar = CreateMenu();
    AppendMenuW(bar, MF_STRING, kUndoCommand, L"&Undo");
    AppendMenuW(bar, MF_STRING, kPlayOrStopCommand, L"&Play/stop");
    SetMenu(Handle(), bar);
    // Needed for the first layout, since messages sent while the base was being built could not
    // reach this class.
    PlaceViews();
}

void MainFrame::InvalidateViews()
{
    arrange.SyncScrollBars();
    for (HWND view : {arrange.Handle(), ruler.Handle(), trackPanel.Handle(), transport.Handle()}) {
        // With a null handle, `InvalidateRect` would repaint every window on the desktop.
        if (view)
            InvalidateRect(view, nullptr, FALSE);
    }
}

void MainFrame::AddExtensionsMenu()
{
    if (extensionsMenu_)
        return;
    extensionsMenu_ = CreatePopupMenu();
    AppendMenuW(GetMenu(Handle()), MF_POPUP, reinterpret_cast<UINT_PTR>(extensionsMenu_),
                L"E&xtensions");
    // Windows does not redraw the bar by itself when an entry is added to it.
    DrawMenuBar(Handle());
}

std::vector<MenuEntry> MainFrame::OpenExtensionsMenu()
{
    if (!extensionsMenu_)
        return {};
    // `SendMessageW` returns after the hooks have run, so the entries read next are the ones they
    // left.
    SendMessageW(Handle(), WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(extensionsMenu_), 0);
    return ReadMenu(extensionsMenu_);
}

LRESULT MainFrame::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_SIZE: PlaceViews(); return 0;
    case WM_GETMINMAXINFO:
        // The default limit is about the size of the screen, which would cut short a larger
        // resize.
        reinterpret_cast<MINMAXINFO*>(lParam)->ptMaxTrackSize = kGreatestSize;
        return 0;
    // Not passed on, because the default handling would destroy the window.
    case WM_CLOSE: closeRequested = true; return 0;
    case WM_COMMAND:
        // Zero for a menu entry; a control sends its own window handle here.
        if (lParam == 0)
            host_.commands.Run(LOWORD(wParam));
        return 0;
    case WM_INITMENUPOPUP:
        if (reinterpret_cast<HMENU>(wParam) != extensionsMenu_)
            return 0;
        // The first opening calls the hooks for both stages, later ones only for the second.
        if (!std::exchange(extensionsMenuIsBuilt_, true))
            CallMenuHooks(kMenuBeingBuilt);
        CallMenuHooks(kMenuAboutToShow);
        return 0;
    default: return Window::HandleMessage(message, wParam, lParam);
    }
}

DockerWindow& MainFrame::AddDocker(int index, DockSide side, int size)
{
    // The docker is held by pointer, so the returned reference stays valid when the vector grows.
    dockers.push_back(
        std::make_unique<DockerWindow>(Handle(), index, side, size, [this] { PlaceViews(); }));
    PlaceViews();
    return *dockers.back();
}

DockerWindow* MainFrame::DockerAt(DockSide side) const
{
    // A docker whose window is gone stays in the list and must not take up room.
    const auto found = std::ranges::find_if(
        dockers, [&](const auto& docker) { return docker->Handle() && docker->Side() == side; });
    return found == dockers.end() ? nullptr : found->get();
}

DockerWindow* MainFrame::DockerOf(HWND window) const
{
    const HWND parent = GetParent(window);
    // Without the test of `parent`, a window that has none would match a docker whose own handle
    // is null.
    const auto found = std::ranges::find_if(
        dockers, [&](const auto& docker) { return parent && docker->Handle() == parent; });
    return found == dockers.end() ? nullptr : found->get();
}

void MainFrame::PlaceViews()
{
    const Rect area = ClientAreaOf(Handle());
    const DockerWindow* left = DockerAt(DockSide::Left);
    const DockerWindow* bottom = DockerAt(DockSide::Bottom);
    // The limits here and below keep sizes from going negative in a tiny or minimized window. A
    // client area of 1000 by 700 with a left docker of 200 and a bottom one of 150 gives 656 above
    // the transport, 506 for the views and 476 below the ruler.
    const int above = std::max(area.height - kTransportHeight, 0);
    const int bottomHeight = bottom ? std::min(bottom->Size(), above) : 0;
    const int leftWidth = left ? std::min(left->Size(), area.width) : 0;
    const int viewsHeight = std::max(above - bottomHeight, 0);

    const int width = std::max(area.width - leftWidth - kPanelWidth, 0);
    const int height = std::max(viewsHeight - kRulerHeight, 0);
    corner.Place({leftWidth, 0, kPanelWidth, kRulerHeight});
    ruler.Place({leftWidth + kPanelWidth, 0, width, kRulerHeight});
    trackPanel.Place({leftWidth, kRulerHeight, kPanelWidth, height});
    arrange.Place({leftWidth + kPanelWidth, kRulerHeight, width, height});
    if (left)
        left->Place({0, 0, leftWidth, viewsHeight});
    // The bottom docker takes the full width, so the left one ends where it begins.
    if (bottom)
        bottom->Place({0, viewsHeight, area.width, bottomHeight});
    transport.Place({0, above, area.width, kTransportHeight});
    host_.GetDisplay().Invalidate();
}

void MainFrame::CallMenuHooks(int stage)
{
    // Qualified, because the member of the same name would otherwise hide the free function.
    standin::CallMenuHooks(host_.registrations, "Main extensions", extensionsMenu_, stage);
}

} // namespace standin
