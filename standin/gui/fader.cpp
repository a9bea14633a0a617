/*
 * Implements a horizontal fader as a window class that answers a few trackbar messages. Position
 * and tick, both from 0 to 1000, live in the window's extra bytes, so one procedure serves each
 * fader without an object to free. A drag stores the position and tells the parent through
 * WM_HSCROLL, whereas TBM_SETPOS stores it silently.
 */
#include "gui/fader.h"

#include "gui/canvas.h"
#include "gui/palette.h"
#include "gui/window.h"

#include <algorithm>

#include <windows.h>

#include <commctrl.h>
#include <windowsx.h>

namespace standin {
namespace {

constexpr LONG kLastPosition = 1000;

/// Offsets into the window's extra bytes.
constexpr int kPosition = 0;
// The tick follows the position, and cbWndExtra has to hold both.
constexpr int kTick = sizeof(LONG);

int Travel(HWND fader)
{
    // A fader 201 wide has 200 steps, so its last column means 1000. The minimum of 1 prevents a
    // division by zero.
    return std::max(ClientAreaOf(fader).width - 1, 1);
}

void Store(HWND fader, int field, LPARAM position)
{
    // Clamped before the cast, so a large value cannot wrap when it is narrowed.
    SetWindowLongW(fader, field, static_cast<LONG>(std::clamp<LPARAM>(position, 0, kLastPosition)));
    InvalidateRect(fader, nullptr, FALSE);
}

void Report(HWND fader, int code)
{
    SendMessageW(GetParent(fader), WM_HSCROLL, code, reinterpret_cast<LPARAM>(fader));
}

void FollowPointer(HWND fader, LPARAM point)
{
    // With 200 steps, x 50 gives 250. A captured pointer beyond either end is brought back to 0 or
    // 1000 by Store.
    Store(fader, kPosition, GET_X_LPARAM(point) * kLastPosition / Travel(fader));
    Report(fader, SB_THUMBTRACK);
}

void Paint(HWND fader)
{
    const auto xOf = [fader](int field) -> int {
        return GetWindowLongW(fader, field) * Travel(fader) / kLastPosition;
    };
    Canvas canvas{ClientAreaOf(fader)};
    const Rect area = canvas.Area();
    canvas.Fill(area, palette::kWindow);
    canvas.Fill({0, area.height / 2, area.width, 1}, palette::kText);
    canvas.Fill({xOf(kTick), 0, 1, area.height}, palette::kText);
    canvas.Fill({xOf(kPosition) - 3, 2, 7, area.height - 4}, palette::kText);

    PAINTSTRUCT paint{};
    // BeginPaint also marks the window as painted; without it WM_PAINT would keep coming.
    canvas.CopyTo(BeginPaint(fader, &paint));
    EndPaint(fader, &paint);
}

LRESULT CALLBACK Procedure(HWND fader, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case TBM_GETPOS: return GetWindowLongW(fader, kPosition);
    case TBM_SETPOS: Store(fader, kPosition, lParam); return 0;
    case TBM_SETTIC: Store(fader, kTick, lParam); return 0;
    case WM_PAINT: Paint(fader); return 0;
    case WM_LBUTTONDOWN:
        SetCapture(fader);
        FollowPointer(fader, lParam);
        return 0;
    case WM_MOUSEMOVE:
        // Holding the capture is what marks a drag, so no flag is kept.
        if (GetCapture() == fader)
            FollowPointer(fader, lParam);
        return 0;
    case WM_LBUTTONUP:
        if (GetCapture() == fader) {
            ReleaseCapture();
            Report(fader, SB_ENDSCROLL);
        }
        return 0;
    default: return DefWindowProcW(fader, message, wParam, lParam);
    }
}

} // namespace

// Has to run before the first fader is created. CS_GLOBALCLASS lets other modules in the process,
// such as a loaded library, use the class by name.
void RegisterFaderClass()
{
    const WNDCLASSW faderClass{.style = CS_GLOBALCLASS | CS_HREDRAW | CS_VREDRAW,
                               .lpfnWndProc = Procedure,
                               .cbWndExtra = 2 * sizeof(LONG),
                               .hInstance = GetModuleHandleW(nullptr),
                               .lpszClassName = L"REAPERhfader"};
    RegisterClassW(&faderClass);
}

} // namespace standin
