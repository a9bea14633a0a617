/*
 * Plays a user's mouse and keyboard through `SendInput`. Each injection is followed by pumping
 * this thread's messages, so the windows have reacted before the next step. Clicks, drags and text
 * are built from these single steps, and the mouse events share one artificial clock that decides
 * what counts as a double click.
 */
#include "gui/input.h"

#include "gui/message_loop.h"
#include "gui/wide.h"
#include "gui/window.h"
#include "model/rules.h"

#include <string>

namespace standin {
namespace {

struct ButtonEvents {
    int key;
    DWORD down;
    DWORD up;
};

/// In the order of `MouseButton`.
constexpr ButtonEvents kButtons[] = {
    {VK_LBUTTON, MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP},
    {VK_RBUTTON, MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP},
    {VK_MBUTTON, MOUSEEVENTF_MIDDLEDOWN, MOUSEEVENTF_MIDDLEUP},
};

/// The time stamp of mouse events. Windows tells a double click by it, so it is ours to set.
DWORD g_MouseTime = 1;

const ButtonEvents& EventsOf(MouseButton button)
{
    return kButtons[static_cast<std::size_t>(button)];
}

void Inject(INPUT input)
{
    SendInput(1, &input, sizeof input);
    PumpMessages();
}

void InjectMouse(DWORD flags, int wheel = 0)
{
    // A negative wheel value keeps its bits in the cast: one notch back is -120, or 0xFFFFFF88,
    // which the receiver reads as signed again.
    Inject({.type = INPUT_MOUSE,
            .mi = {.mouseData = static_cast<DWORD>(wheel), .dwFlags = flags, .time = g_MouseTime}});
}

void InjectKey(int key, DWORD flags)
{
    const auto scanCode = static_cast<WORD>(MapVirtualKeyW(key, MAPVK_VK_TO_VSC));
    Inject({.type = INPUT_KEYBOARD,
            .ki = {.wVk = static_cast<WORD>(key), .wScan = scanCode, .dwFlags = flags}});
}

bool IsDown(int key)
{
    // The top bit of the result means "down now", which makes the signed value negative.
    return GetAsyncKeyState(key) < 0;
}

} // namespace

void EnterPrivateDesktop()
{
    // Runs once, and its result is kept: after a failure, later calls break the rule again without
    // a new attempt. The process id keeps the desktops of parallel runs apart.
    static const bool entered = [] {
        const std::wstring name = L"StandIn" + std::to_wstring(GetCurrentProcessId());
        HDESK desktop = CreateDesktopW(name.c_str(), nullptr, nullptr, 0, GENERIC_ALL, nullptr);
        return desktop && SetThreadDesktop(desktop);
    }();
    if (!entered)
        BreakRule("the stand-in could not get a desktop of its own");
}

void MoveMouse(Point to)
{
    // Windows would quietly clamp such a point to the edge, and the input would land elsewhere.
    const Rect screen{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    if (!screen.Contains(to))
        BreakRule("the pointer cannot leave the screen for " + std::to_string(to.x) + ", " +
                  std::to_string(to.y));
    SetCursorPos(to.x, to.y);
    PumpMessages();
}

void PressMouse(MouseButton button)
{
    // Puts the press beyond the double click time of the one before: at 500 ms, the clock moves on
    // by 1000.
    g_MouseTime += 2 * GetDoubleClickTime();
    InjectMouse(EventsOf(button).down);
}

void ReleaseMouse(MouseButton button)
{
    InjectMouse(EventsOf(button).up);
}

void Click(Point at, MouseButton button)
{
    MoveMouse(at);
    PressMouse(button);
    ReleaseMouse(button);
}

void Click(HWND window, MouseButton button)
{
    if (IsWindowVisible(window))
        Click(BoundsOf(window).Center(), button);
    else
        BreakRule("a window that is missing or hidden cannot be clicked");
}

void DoubleClick(Point at)
{
    Click(at);
    // Skips `PressMouse`, which would advance the clock; with an unchanged time stamp the two
    // presses make a double click.
    InjectMouse(MOUSEEVENTF_LEFTDOWN);
    ReleaseMouse();
}

void Drag(Point from, Point to, int steps, MouseButton button)
{
    MoveMouse(from);
    PressMouse(button);
    // Each point is computed from the start, so rounding does not add up and the last is exactly
    // `to`: from 0 to 10 in 4 steps gives 2, 5, 7, 10.
    for (int step = 1; step <= steps; ++step)
        MoveMouse(
            {from.x + (to.x - from.x) * step / steps, from.y + (to.y - from.y) * step / steps});
    ReleaseMouse(button);
}

void TurnWheel(int notches)
{
    InjectMouse(MOUSEEVENTF_WHEEL, notches * WHEEL_DELTA);
}

void PressKey(int key)
{
    InjectKey(key, 0);
}

void ReleaseKey(int key)
{
    InjectKey(key, KEYEVENTF_KEYUP);
}

void TapKey(int key)
{
    PressKey(key);
    ReleaseKey(key);
}

void TypeText(std::string_view text)
{
    // Goes by UTF-16 units, so a character beyond the basic plane is sent as its two surrogates,
    // each with its own press and release.
    for (const wchar_t unit : ToWide(text)) {
        for (const DWORD flags : {KEYEVENTF_UNICODE, KEYEVENTF_UNICODE | KEYEVENTF_KEYUP})
            Inject({.type = INPUT_KEYBOARD, .ki = {.wScan = unit, .dwFlags = flags}});
    }
}

void ReleaseEverything()
{
    for (const ButtonEvents& button : kButtons) {
        if (IsDown(button.key))
            InjectMouse(button.up);
    }
    // Starts above the codes of the mouse buttons, which the first loop has handled.
    for (int key = VK_BACK; key <= VK_OEM_CLEAR; ++key) {
        if (IsDown(key))
            ReleaseKey(key);
    }
}

HeldKeys::HeldKeys(std::span<const int> keys) : keys_{keys.begin(), keys.end()}
{
    for (const int key : keys_)
        PressKey(key);
}

HeldKeys::~HeldKeys()
{
    // In reverse, so that a modifier pressed first is still down when the key it modifies comes
    // up.
    for (auto key = keys_.rbegin(); key != keys_.rend(); ++key)
        ReleaseKey(*key);
}

} // namespace standin
