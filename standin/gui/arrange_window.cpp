/*
 * Turns the mouse and scroll messages of the track view into changes of the layout, the selection
 * and the items, and leaves the painting to PaintArrange. The left button runs a small state
 * machine in drag_: OnPress starts it and settles the selection, OnDrag moves or copies items once
 * the pointer has gone far enough, and OnRelease ends it with an undo point or a Ctrl click's
 * toggle. Mouse points become screen points before they reach these methods, since hit tests and
 * drag distances work with those.
 */
#include "gui/arrange_window.h"

#include "gui/arrange_painter.h"
#include "gui/menus.h"
#include "model/host.h"
#include "model/layout/hit_test.h"
#include "model/project/editing.h"
#include "model/project/handles.h"

#include <cstdlib>

#include <windowsx.h>

namespace standin {
namespace {

constexpr int kControlId = 1000;
constexpr int kLinePixels = 24;

// A guess at the host's threshold: a press that moves less stays a click.
constexpr int kDragThreshold = 3;

constexpr int kRemoveTimeSelection = 40635;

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
        // Windows counts nMax as part of the range, so the last position it allows is nMax - nPage
        // + 1. A maximum of 1000 with a page of 200 gives 999 and a last position of 800, the same
        // as SB_BOTTOM reaches in OnScroll. A bar with nothing to scroll is greyed rather than
        // hidden, which keeps the client area's size.
        const SCROLLINFO info{.cbSize = sizeof info,
                              .fMask = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL,
                              .nMax = bar.maximum - 1,
                              .nPage = static_cast<UINT>(bar.page),
                              .nPos = bar.position};
        // The axis is passed on as SB_HORZ or SB_VERT, so its enumerators must keep the values 0
        // and 1.
        SetScrollInfo(Handle(), static_cast<int>(axis), &info, TRUE);
    }
}

LRESULT ArrangeWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_HSCROLL: OnScroll(Axis::Horizontal, wParam); return 0;
    case WM_VSCROLL: OnScroll(Axis::Vertical, wParam); return 0;
    case WM_MOUSEWHEEL:
        // Only the sign of the wheel's turn counts: each message scrolls by one line.
        OnScroll(Axis::Vertical, GET_WHEEL_DELTA_WPARAM(wParam) > 0 ? SB_LINEUP : SB_LINEDOWN);
        return 0;
    case WM_LBUTTONDOWN:
        // Windows does not focus a child window on a click by itself.
        SetFocus(Handle());
        OnPress(ToScreen(Handle(), {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}), wParam);
        return 0;
    case WM_MOUSEMOVE:
        // During capture the pointer may be left of or above the window, so the coordinates have
        // to be read as signed.
        OnDrag(ToScreen(Handle(), {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}), wParam);
        return 0;
    case WM_LBUTTONUP:
        OnRelease(ToScreen(Handle(), {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}));
        return 0;
    case WM_RBUTTONUP:
        ShowContextMenu(ToScreen(Handle(), {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}));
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

// A guess: the host builds this menu afresh for each right click beside the items, and asks the
// menu hooks about it while it builds it and again before it shows it. Only one of its entries is
// modelled; the menu of an item is not.
void ArrangeWindow::ShowContextMenu(Point screen) const
{
    if (ItemAt(host_, screen))
        return;
    const HMENU menu = CreatePopupMenu();
    AppendMenuW(menu, MF_STRING, kRemoveTimeSelection, L"Remove time selection");
    for (const int stage : {kMenuBeingBuilt, kMenuAboutToShow})
        CallMenuHooks(host_.registrations, "Ruler/arrange context", menu, stage);
    // The choice is a plain number, so the menu can be destroyed before the command runs.
    const std::optional<int> choice = host_.Get<PopupMenus>().Show(menu, {screen.x, screen.y});
    DestroyMenu(menu);
    if (choice)
        host_.commands.Run(*choice);
}

void ArrangeWindow::OnPress(Point screen, WPARAM keys)
{
    Item* pressed = ItemAt(host_, screen);
    Project& project = host_.ActiveProject();
    // Replacing the whole state also drops the item lists of an earlier drag that never saw its
    // release.
    drag_ = {.pressed = HandleOf(pressed), .anchor = screen, .ctrl = (keys & MK_CONTROL) != 0};
    // Capture keeps the moves and the release coming when the pointer leaves the window.
    if (pressed)
        SetCapture(Handle());
    // With Ctrl the selection waits: a drag will copy the items, and a release on the spot will
    // toggle this one.
    if (pressed && drag_.ctrl)
        return;
    // A press on a selected item keeps the others selected, so that the group can be dragged
    // together.
    if (!pressed || !pressed->selected) {
        // The loop runs over a vector of its own, which deselecting cannot change under it.
        for (Item* item : std::vector{project.SelectedItems()})
            item->Select(false);
    }
    if (pressed)
        pressed->Select();
    else
        project.editCursor = host_.layout.TimeAt(screen.x - host_.layout.ClientBounds().x);
    host_.GetDisplay().Invalidate();
}

void ArrangeWindow::OnDrag(Point screen, WPARAM keys)
{
    Item* pressed = Find(drag_.pressed);
    if (!pressed || (keys & MK_LBUTTON) == 0)
        return;
    if (!drag_.moving) {
        // Moves of 2 pixels on both axes are still a click; 3 on either one start the drag. Once
        // it has started, returning to the anchor does not end it.
        if (std::abs(screen.x - drag_.anchor.x) < kDragThreshold &&
            std::abs(screen.y - drag_.anchor.y) < kDragThreshold)
            return;
        drag_.moving = true;
        std::vector<Item*> items = host_.ActiveProject().SelectedItems();
        // A Ctrl press may land on an unselected item, which is then dragged alone.
        if (std::ranges::find(items, pressed) == items.end())
            items = {pressed};
        for (Item* item : items) {
            if (drag_.ctrl) {
                item->Select(false);
                // The loop variable now points to the copy, so the handle and start stored below
                // are the copy's, and the original stays where it was.
                item = &CopyItem(*item, *item->track, item->position);
                item->Select();
            }
            drag_.items.push_back(item->Handle());
            drag_.starts.push_back(item->position);
        }
    }
    // Measured from the anchor rather than from the last move, so rounding does not add up. At 100
    // pixels a second, 50 pixels to the left take an item from 2.0 s to 1.5 s, while one from 0.3
    // s stops at 0 and regains its distance when the pointer returns.
    const double seconds = (screen.x - drag_.anchor.x) / host_.layout.PixelsPerSecond();
    for (std::size_t i = 0; i < drag_.items.size(); ++i) {
        if (Item* item = Find(drag_.items[i]))
            item->MoveTo(std::max(0.0, drag_.starts[i] + seconds));
    }
    host_.GetDisplay().Invalidate();
}

void ArrangeWindow::OnRelease(Point screen)
{
    // A press beside the items took no capture, and another window may have taken it since.
    if (GetCapture() == Handle())
        ReleaseCapture();
    const ItemDrag drag = std::exchange(drag_, {});
    Item* pressed = Find(drag.pressed);
    if (drag.moving) {
        // One undo point covers the whole drag, however many moves it had. A plain click needs
        // nothing more, as OnPress has already selected the item.
        host_.ActiveProject().undo.AddPoint(drag.ctrl ? "Copy media items" : "Move media items");
    } else if (pressed && drag.ctrl && ItemAt(host_, screen) == pressed) {
        pressed->Select(!pressed->selected);
    }
    host_.GetDisplay().Invalidate();
}

} // namespace standin
