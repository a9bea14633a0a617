/*
 * Keeps docked windows and a tab strip fitted to one docker, and lets the user drag its inner
 * edge. A drag only changes size_ and calls resized_; the new layout then comes back as WM_SIZE,
 * which fits the children. grab_ is set just while the edge is held, and DraggedSize may be called
 * only then.
 */
#include "gui/docker_window.h"

#include "gui/palette.h"

#include <algorithm>
#include <utility>

#include <windowsx.h>

namespace standin {
namespace {

/// How far from the edge a press still takes it.
constexpr int kEdgeReach = 4;

} // namespace

DockerWindow::DockerWindow(HWND frame, int index, DockSide side, int size,
                           std::function<void()> resized)
    : Window{{.className = L"REAPERdocker", .title = "REAPER_dock", .parent = frame}},
      index_{index},
      side_{side},
      size_{size},
      resized_{std::move(resized)}
{
    // FitDockedWindows tells this strip from the docked windows by its control id.
    CreateWindowExW(0, L"Static", L"", WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, Handle(),
                    reinterpret_cast<HMENU>(static_cast<INT_PTR>(kTabsId)),
                    GetModuleHandleW(nullptr), nullptr);
}

void DockerWindow::Dock(HWND window)
{
    SetParent(window, Handle());
    // SetParent leaves the style bits as they are, so the window is turned from a captioned popup
    // into a child here.
    LONG_PTR style = GetWindowLongPtrW(window, GWL_STYLE);
    style = (style & ~(WS_POPUP | WS_CAPTION | WS_THICKFRAME)) | WS_CHILD | WS_VISIBLE;
    SetWindowLongPtrW(window, GWL_STYLE, style);
    FitDockedWindows();
    // Its tabs change.
    InvalidateRect(Handle(), nullptr, TRUE);
}

LRESULT DockerWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    const Point point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    switch (message) {
    case WM_LBUTTONDOWN: {
        const Rect area = ClientAreaOf(Handle());
        // At the left, a docker 200 wide is taken from x 196 on; at the bottom, from y 0 to 3.
        const bool onEdge =
            side_ == DockSide::Left ? point.x >= area.width - kEdgeReach : point.y < kEdgeReach;
        if (onEdge) {
            grab_ = Grab{point, size_};
            SetCapture(Handle());
        }
        return 0;
    }
    case WM_MOUSEMOVE:
    case WM_LBUTTONUP:
        if (grab_) {
            // Worked out before the release clears grab_, which it reads.
            const int size = DraggedSize(point);
            if (message == WM_LBUTTONUP) {
                grab_.reset();
                ReleaseCapture();
            }
            // The main window is laid out again only when the size really changes.
            if (std::exchange(size_, size) != size)
                resized_();
        }
        return 0;
    case WM_SIZE: FitDockedWindows(); return 0;
    default: return Window::HandleMessage(message, wParam, lParam);
    }
}

int DockerWindow::DraggedSize(Point point) const
{
    // A guess: each point refers to where the docker is when it arrives. The edge follows the
    // pointer, so a top edge is back under the grabbed point after each move.
    if (side_ == DockSide::Left)
        return std::max(grab_->size + point.x - grab_->point.x, kSmallest);
    // Hence the current size here, not the grabbed one: with size 100, grabbed at y 2, a pointer
    // at y -10 gives 112. The edge then moves up by 12, the resting pointer is at y 2 again, and
    // the size stays.
    return std::max(size_ + grab_->point.y - point.y, 0);
}

void DockerWindow::Paint(Canvas& canvas)
{
    canvas.Fill(canvas.Area(), palette::kDivider);
}

void DockerWindow::FitDockedWindows() const
{
    const Rect area = ClientAreaOf(Handle());
    // A docker 100 high leaves 82 for the windows, with the tabs below. One lower than the strip
    // leaves them no height rather than a negative one.
    const int height = std::max(area.height - kTabsHeight, 0);
    for (HWND child = GetWindow(Handle(), GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (GetDlgCtrlID(child) == kTabsId)
            MoveWindow(child, 0, height, area.width, kTabsHeight, TRUE);
        else
            MoveWindow(child, 0, 0, area.width, height, TRUE);
    }
}

} // namespace standin
