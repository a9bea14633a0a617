#include "ui/drawn/lice_control.h"

#include "base/until_unload.h"
#include "core/console.h"
#include "core/plugin_record.h"
#include "platform/reaper/boundary.h"
#include "ui/dialog_window.h"

#include <fmt/format.h>

#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

namespace orvik {
namespace {

constexpr wchar_t kPlainChildClass[] = L"SWELLPlainChildWindow";
constexpr int kFirstSize = 200;
constexpr POINT kFirstPosition{20, 60};
constexpr UINT kMoveAndSize = SWP_NOZORDER | SWP_NOACTIVATE;

HWND g_LastPressedLiceWindow = nullptr;

/// What `CreateWindowEx` hands the class procedure.
struct PlainChildParameters {
    WNDPROC procedure;
    LPARAM user;
};

LRESULT CALLBACK PlainChildWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != WM_CREATE)
        return DefWindowProcW(window, message, wParam, lParam);
    const auto& parameters = *static_cast<const PlainChildParameters*>(
        reinterpret_cast<const CREATESTRUCTW*>(lParam)->lpCreateParams);
    SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(parameters.procedure));
    return CallWindowProcW(parameters.procedure, window, message, wParam, parameters.user);
}

std::unordered_map<HWND, LiceControl*> g_LiceControlsByHwnd;

/// The class stays registered until unload. A class cannot go while it has windows, so any that
/// an owner still keeps then are destroyed first; their controls live on without them.
class PlainChildClass : Pinned {
public:
    PlainChildClass()
    {
        const WNDCLASSW description{.style = CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS,
                                    .lpfnWndProc = PlainChildWindowProc,
                                    .hInstance = g_ModuleInstance,
                                    .hCursor = LoadCursorW(nullptr, IDC_ARROW),
                                    .lpszClassName = kPlainChildClass};
        m_registered = RegisterClassW(&description) != 0;
    }
    ~PlainChildClass()
    {
        std::vector<HWND> windows;
        windows.reserve(g_LiceControlsByHwnd.size());
        for (const auto& [window, control] : g_LiceControlsByHwnd)
            windows.push_back(window);
        for (const HWND window : windows)
            DestroyWindow(window);
        if (m_registered)
            UnregisterClassW(kPlainChildClass, g_ModuleInstance);
    }

private:
    bool m_registered = false;
};

UntilUnload<PlainChildClass> g_PlainChildClass;

MouseButton ButtonOfPress(UINT message)
{
    switch (message) {
    case WM_RBUTTONDOWN: return MouseButton::Right;
    case WM_MBUTTONDOWN: return MouseButton::Middle;
    default: return MouseButton::Left;
    }
}

MouseButton ButtonHeldInMove(WPARAM wParam)
{
    if (wParam & MK_MBUTTON)
        return MouseButton::Middle;
    return wParam & MK_RBUTTON ? MouseButton::Right : MouseButton::Left;
}

MouseEvent EventAt(LPARAM lParam, MouseButton button, ModifierKeys modifiers)
{
    return {.x = static_cast<short>(LOWORD(lParam)),
            .y = static_cast<short>(HIWORD(lParam)),
            .button = button,
            .modifiers = modifiers};
}

} // namespace

ModifierKeys ReadModifierKeys()
{
    constexpr auto kHighBit = 0x8000;
    return {.shift = (GetKeyState(VK_SHIFT) & kHighBit) != 0,
            .control = (GetKeyState(VK_CONTROL) & kHighBit) != 0,
            .alt = (GetAsyncKeyState(VK_MENU) & kHighBit) != 0,
            .windows = (GetKeyState(VK_LWIN) & kHighBit) != 0};
}

int TranslateKeyCode(WPARAM virtualKey)
{
    const int key = static_cast<int>(virtualKey);
    switch (key) {
    case VK_DOWN: return kKeyDown;
    case VK_UP: return kKeyUp;
    case VK_PRIOR: return kKeyPageUp;
    case VK_NEXT: return kKeyPageDown;
    case VK_RIGHT: return kKeyRight;
    case VK_LEFT: return kKeyLeft;
    case VK_BACK:
    case VK_SNAPSHOT:
    case VK_INSERT:
    case VK_DELETE:
    case 43: // VK_EXECUTE
        return key;
    default: break;
    }
    if (key >= VK_F1 && key <= VK_F12)
        return key - VK_F1 + kKeyF1;
    if ((key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z'))
        return key;
    return 0;
}

HWND CreatePlainChildWindow(HWND parent, WNDPROC procedure, LPARAM user)
{
    if (!g_PlainChildClass)
        g_PlainChildClass.Emplace();
    PlainChildParameters parameters{procedure, user};
    return CreateWindowExW(0, kPlainChildClass, L"", WS_CHILD, 0, 0, 1, 1, parent, nullptr,
                           g_ModuleInstance, &parameters);
}

HWND LastPressedLiceWindow()
{
    return g_LastPressedLiceWindow;
}

int LiceControlAcceleratorHook(MSG* message, reaper::AcceleratorRecord*)
{
    constexpr int kAsKeystroke = -1;
    if (!g_LastPressedLiceWindow || !message || !message->hwnd)
        return 0;
    if (message->hwnd == g_LastPressedLiceWindow || IsChild(g_LastPressedLiceWindow, message->hwnd))
        return kAsKeystroke;
    return 0;
}

LiceControl::LiceControl(DialogWindow& parent) : WinControl{parent}
{
    const HWND window = CreatePlainChildWindow(parent.Handle(), WindowProc, 0);
    if (!window) {
        // The address as the C library's "%p" writes it on Windows.
        PrintToConsole(fmt::format("Failed to create window for LiceControl {:016X}\n",
                                   reinterpret_cast<std::uintptr_t>(this)));
        return;
    }
    SetHandle(window);
    m_accelerator = {.translate = LiceControlAcceleratorHook, .isLocal = true, .user = this};
    g_LiceControlsByHwnd[window] = this;
    m_bitmap = std::make_unique<gfx::Bitmap>(kFirstSize, kFirstSize);
    SetWindowPos(window, nullptr, kFirstPosition.x, kFirstPosition.y, kFirstSize, kFirstSize,
                 kMoveAndSize);
    ShowWindow(window, SW_SHOW);
}

LiceControl::~LiceControl()
{
    if (const HWND window = Handle()) {
        g_LiceControlsByHwnd.erase(window);
        SetHandle(nullptr);
        DestroyWindow(window);
    }
}

void LiceControl::SetBounds(ControlBounds bounds)
{
    if (!Handle() || !m_bitmap || bounds.width <= 0 || bounds.height <= 0)
        return;
    RECT outer{};
    GetWindowRect(Handle(), &outer);
    MapWindowPoints(nullptr, GetParent(Handle()), reinterpret_cast<POINT*>(&outer), 2);
    if (bounds == ControlBounds{outer.left, GetWidth(), outer.top, GetHeight()})
        return;
    m_bitmap->Resize(bounds.width, bounds.height);
    SetWindowPos(Handle(), nullptr, bounds.x, bounds.y, bounds.width, bounds.height, kMoveAndSize);
}

void LiceControl::SetSize(int width, int height)
{
    if (!Handle() || !m_bitmap)
        return;
    m_bitmap->Resize(width, height);
    SetWindowPos(Handle(), nullptr, 0, 0, width, height, SWP_NOMOVE | kMoveAndSize);
}

void LiceControl::Repaint() const
{
    // A null window would stand for the whole desktop.
    if (Handle())
        InvalidateRect(Handle(), nullptr, TRUE);
}

bool LiceControl::HasFocus() const
{
    return Handle() && GetFocus() == Handle();
}

void LiceControl::TakeFocus()
{
    if (!m_takeFocusOnPress)
        return;
    SetFocus(Handle());
    Repaint();
}

bool LiceControl::IsMouseOver() const
{
    POINT pointer{};
    RECT client{};
    if (!Handle() || !GetCursorPos(&pointer) || !ScreenToClient(Handle(), &pointer))
        return false;
    GetClientRect(Handle(), &client);
    return PtInRect(&client, pointer);
}

void LiceControl::PaintWindow()
{
    PAINTSTRUCT paint{};
    const HDC target = BeginPaint(Handle(), &paint);
    if (m_bitmap && m_bitmap->Context()) {
        Paint(*m_bitmap);
        m_bitmap->CopyTo(target);
    }
    EndPaint(Handle(), &paint);
}

bool LiceControl::HandleMouse(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
        SetCapture(Handle());
        TakeFocus();
        g_LastPressedLiceWindow = Handle();
        MousePressed(EventAt(lParam, ButtonOfPress(message), ReadModifierKeys()));
        return true;
    case WM_LBUTTONDBLCLK:
        MouseDoubleClicked(EventAt(lParam, MouseButton::Left, ReadModifierKeys()));
        return true;
    case WM_MOUSEMOVE: {
        TRACKMOUSEEVENT leave{
            .cbSize = sizeof(TRACKMOUSEEVENT), .dwFlags = TME_LEAVE, .hwndTrack = Handle()};
        TrackMouseEvent(&leave);
        MouseMoved(EventAt(lParam, ButtonHeldInMove(wParam), ReadModifierKeys()));
        return true;
    }
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP:
        ReleaseCapture();
        MouseReleased(EventAt(lParam, MouseButton::Left, {}));
        return true;
    case WM_MOUSELEAVE: MouseLeft(); return true;
    default: return false;
    }
}

LRESULT CALLBACK LiceControl::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    constexpr LRESULT kHandled = 0;
    const auto fallback = [&] { return DefWindowProcW(window, message, wParam, lParam); };
    return Guarded("a drawn control", kHandled, [&]() -> LRESULT {
        const auto found = g_LiceControlsByHwnd.find(window);
        if (found == g_LiceControlsByHwnd.end())
            return fallback();
        LiceControl& control = *found->second;
        switch (message) {
        case WM_PAINT: control.PaintWindow(); return kHandled;
        case WM_ERASEBKGND: return TRUE; // The paint covers everything.
        case WM_MOUSEWHEEL:
            control.MouseWheel(0, 0, GET_WHEEL_DELTA_WPARAM(wParam));
            return kHandled;
        case WM_GETDLGCODE: return DLGC_WANTALLKEYS;
        case WM_KEYDOWN:
        case WM_SYSKEYDOWN:
            if (const int key = TranslateKeyCode(wParam)) {
                control.KeyPressed(ReadModifierKeys(), key);
                return kHandled;
            }
            return fallback();
        case WM_SYSKEYUP:
            // Alt is a mouse modifier here: letting it go must not open the window's menu.
            return wParam == VK_MENU ? kHandled : fallback();
        case WM_DESTROY:
            g_LiceControlsByHwnd.erase(window);
            control.SetHandle(nullptr);
            return kHandled;
        default: return control.HandleMouse(message, wParam, lParam) ? kHandled : fallback();
        }
    });
}

} // namespace orvik
