/*
 * Ties each host window to its C++ object through a window property and routes its messages from
 * one static procedure to virtual handlers. Procedure finds the object, records mouse and key
 * input and calls HandleMessage, which by default paints through a buffer. Messages that arrive
 * before the property is set or after it is removed get Windows' default handling. The free
 * functions convert coordinates and list or find the thread's windows.
 */
#include "gui/window.h"

#include "gui/palette.h"
#include "gui/wide.h"

#include <algorithm>

#include <windowsx.h>

namespace standin {
namespace {

// A property, because the extension uses the user data of windows that it subclasses.
constexpr wchar_t kObjectProperty[] = L"StandInWindow";

bool IsInput(UINT message)
{
    return (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST) ||
           (message >= WM_KEYFIRST && message <= WM_KEYLAST);
}

Rect FromWin32(const RECT& rect)
{
    return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

BOOL CALLBACK Collect(HWND window, LPARAM windows)
{
    reinterpret_cast<std::vector<HWND>*>(windows)->push_back(window);
    return TRUE;
}

BOOL CALLBACK CollectWithChildren(HWND window, LPARAM windows)
{
    Collect(window, windows);
    // EnumChildWindows goes down through all descendants itself, so the plain Collect is enough
    // here.
    EnumChildWindows(window, Collect, windows);
    return TRUE;
}

} // namespace

Window::Window(const WindowOptions& options)
{
    const WNDCLASSW windowClass{
        .style = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW,
        .lpfnWndProc = Procedure,
        .hInstance = GetModuleHandleW(nullptr),
        .hCursor = LoadCursorW(nullptr, IDC_ARROW),
        .lpszClassName = options.className,
    };
    // For a second window of the same class this fails, and the class registered first serves
    // both.
    RegisterClassW(&windowClass);

    const auto [x, y, width, height] = options.bounds;
    handle_ = CreateWindowExW(0, options.className, ToWide(options.title).c_str(), options.style, x,
                              y, width, height, options.parent,
                              reinterpret_cast<HMENU>(static_cast<INT_PTR>(options.id)),
                              windowClass.hInstance, nullptr);
    SetPropW(handle_, kObjectProperty, this);
}

Window::~Window()
{
    // Windows may have destroyed the window already, for instance along with its parent.
    if (!handle_)
        return;
    // Removed first, because DestroyWindow sends messages and the derived part of the object is
    // already gone by now.
    RemovePropW(handle_, kObjectProperty);
    DestroyWindow(handle_);
}

void Window::Place(Rect bounds) const
{
    SetWindowPos(handle_, nullptr, bounds.x, bounds.y, bounds.width, bounds.height,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

bool Window::RemoveSubclass(HWND window)
{
    const auto own = reinterpret_cast<LONG_PTR>(&Procedure);
    // Leaves alone windows that have no object here and those that still have their own procedure.
    if (!GetPropW(window, kObjectProperty) || GetWindowLongPtrW(window, GWLP_WNDPROC) == own)
        return false;
    SetWindowLongPtrW(window, GWLP_WNDPROC, own);
    return true;
}

LRESULT Window::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    // Says that the background is erased. The buffered paint covers the whole client area, and
    // erasing first would flicker.
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: PaintBuffered(); return 0;
    default: return DefWindowProcW(handle_, message, wParam, lParam);
    }
}

void Window::Paint(Canvas& canvas)
{
    canvas.Fill(canvas.Area(), palette::kWindow);
}

LRESULT CALLBACK Window::Procedure(HWND handle, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* window = static_cast<Window*>(GetPropW(handle, kObjectProperty));
    // The last message a window gets. Clearing the handle keeps the destructor from destroying the
    // window again, and the message itself still goes to the default procedure.
    if (window && message == WM_NCDESTROY) {
        RemovePropW(handle, kObjectProperty);
        window->handle_ = nullptr;
        window = nullptr;
    }
    if (!window)
        return DefWindowProcW(handle, message, wParam, lParam);

    // Recorded before handling, whatever the handler then does. For a key message the position is
    // just the two halves of lParam.
    if (IsInput(message))
        window->input_.push_back({message, wParam, {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}});
    return window->HandleMessage(message, wParam, lParam);
}

void Window::PaintBuffered()
{
    PAINTSTRUCT paint{};
    // BeginPaint also validates the update region; without it Windows would keep sending WM_PAINT.
    HDC target = BeginPaint(handle_, &paint);
    Canvas canvas{ClientAreaOf(handle_)};
    Paint(canvas);
    canvas.CopyTo(target);
    EndPaint(handle_, &paint);
}

Rect BoundsOf(HWND window)
{
    RECT rect{};
    GetWindowRect(window, &rect);
    return FromWin32(rect);
}

Rect ClientAreaOf(HWND window)
{
    RECT rect{};
    GetClientRect(window, &rect);
    return FromWin32(rect);
}

Point ToScreen(HWND window, Point client)
{
    POINT point{client.x, client.y};
    ClientToScreen(window, &point);
    return {point.x, point.y};
}

std::vector<HWND> AllWindows()
{
    std::vector<HWND> windows;
    EnumThreadWindows(GetCurrentThreadId(), CollectWithChildren,
                      reinterpret_cast<LPARAM>(&windows));
    // EnumThreadWindows does not list message-only windows. This walk meets those of other threads
    // and processes too, hence the check of the thread.
    for (HWND hidden = nullptr; (hidden = FindWindowExW(HWND_MESSAGE, hidden, nullptr, nullptr));) {
        if (GetWindowThreadProcessId(hidden, nullptr) == GetCurrentThreadId())
            windows.push_back(hidden);
    }
    return windows;
}

HWND WindowTitled(std::string_view title)
{
    const std::vector<HWND> windows = AllWindows();
    const auto found = std::ranges::find(windows, title, TextOf);
    return found == windows.end() ? nullptr : *found;
}

} // namespace standin
