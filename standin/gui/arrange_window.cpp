#include "gui/arrange_window.h"

#include "gui/arrange_painter.h"
#include "model/host.h"
#include "model/layout/hit_test.h"

#include <windowsx.h>

namespace standin {
namespace {

constexpr int kControlId = 1000;
constexpr int kLinePixels = 24;

} // namespace

ArrangeWindow::ArrangeWindow(Host& host, HWND parent)
    : Window{{.className = L"REAPERTrackListWindow",
              .title = "trackview",
              .parent = parent,
              .id = kControlId,
              .style = WindowOptions{}.style | WS_HSCROLL | WS_VSCROLL}},
      host_{host}
{}

void ArrangeWindow::SyncScrollBars() const
{
    for (const Axis axis : {Axis::Horizontal, Axis::Vertical}) {
        const ScrollBar bar = host_.layout.Scroll(axis);
        const SCROLLINFO info{.cbSize = sizeof info,
                              .fMask = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL,
                              .nMax = bar.maximum - 1,
                              .nPage = static_cast<UINT>(bar.page),
                              .nPos = bar.position};
        SetScrollInfo(Handle(), static_cast<int>(axis), &info, TRUE);
    }
}

LRESULT ArrangeWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_HSCROLL: OnScroll(Axis::Horizontal, wParam); return 0;
    case WM_VSCROLL: OnScroll(Axis::Vertical, wParam); return 0;
    case WM_MOUSEWHEEL:
        OnScroll(Axis::Vertical, GET_WHEEL_DELTA_WPARAM(wParam) > 0 ? SB_LINEUP : SB_LINEDOWN);
        return 0;
    case WM_LBUTTONDOWN:
        SetFocus(Handle());
        OnPress(ToScreen(Handle(), {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}), wParam);
        return 0;
    default: return Window::HandleMessage(message, wParam, lParam);
    }
}

void ArrangeWindow::Paint(Canvas& canvas)
{
    PaintArrange(host_, canvas);
}

void ArrangeWindow::OnScroll(Axis axis, WPARAM request) const
{
    Layout& layout = host_.layout;
    const ScrollBar bar = layout.Scroll(axis);
    switch (LOWORD(request)) {
    case SB_LINEUP: layout.ScrollTo(axis, bar.position - kLinePixels); break;
    case SB_LINEDOWN: layout.ScrollTo(axis, bar.position + kLinePixels); break;
    case SB_PAGEUP: layout.ScrollTo(axis, bar.position - bar.page); break;
    case SB_PAGEDOWN: layout.ScrollTo(axis, bar.position + bar.page); break;
    case SB_TOP: layout.ScrollTo(axis, 0); break;
    case SB_BOTTOM: layout.ScrollTo(axis, bar.maximum - bar.page); break;
    // The message has room for 16 bits only, so a thumb that was set counts first.
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: layout.ScrollTo(axis, layout.Thumb(axis).value_or(HIWORD(request))); break;
    default: break;
    }
}

void ArrangeWindow::OnPress(Point screen, WPARAM keys) const
{
    Item* pressed = ItemAt(host_, screen);
    Project& project = host_.ActiveProject();
    if (pressed && (keys & MK_CONTROL)) {
        pressed->Select(!pressed->selected);
        return;
    }
    for (Item* item : std::vector{project.SelectedItems()})
        item->Select(false);
    if (pressed)
        pressed->Select();
    else
        project.editCursor = host_.layout.TimeAt(screen.x - host_.layout.ClientBounds().x);
    host_.GetDisplay().Invalidate();
}

} // namespace standin
