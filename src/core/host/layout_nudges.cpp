#include "core/host/layout_nudges.h"

#include "platform/reaper/functions.h"
#include "platform/win32/window_geometry.h"

namespace orvik {
namespace {

struct MouseStep {
    UINT message;
    int offsetX;
};

constexpr int kNudgeOffsetY = -20;
constexpr MouseStep kNudge[] = {
    {WM_LBUTTONDOWN, -1}, {WM_MOUSEMOVE, -2}, {WM_LBUTTONUP, -2},
    {WM_LBUTTONDOWN, -1}, {WM_MOUSEMOVE, 2},  {WM_LBUTTONUP, -2},
};

/// Posted to a null window, a message would go to the thread.
bool PostMouseMessage(HWND window, UINT message, int x, int y)
{
    return window && PostMessageW(window, message, 0, MAKELPARAM(x, y));
}

} // namespace

bool SetWindowSizeAtOriginAndClick(HWND window, int width, int height)
{
    const bool resized = SetWindowSizeAtOrigin(window, width, height);
    PostMouseMessage(window, WM_LBUTTONDOWN, 0, 0);
    PostMouseMessage(window, WM_LBUTTONUP, 0, 0);
    return resized;
}

void NudgeWindowWithClicks(HWND window)
{
    const RECT rect = WndGetWindowRect(window).value_or(RECT{});
    POINT corner{rect.right, rect.top};
    ClientToScreen(window, &corner);

    const HWND mainWindow = reaper::GetMainHwnd();
    SendMessageW(mainWindow, WM_SETREDRAW, FALSE, 0);
    for (const MouseStep& step : kNudge)
        PostMouseMessage(window, step.message, corner.x + step.offsetX, corner.y + kNudgeOffsetY);
    SendMessageW(mainWindow, WM_SETREDRAW, TRUE, 0);
}

} // namespace orvik
