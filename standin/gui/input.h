#pragma once

#include "model/display.h"

#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

#include <windows.h>

// The user's hands. Input is really injected, so the pointer's position and the state of the keys
// are what Windows reports, and each step is delivered before the function returns. Points are
// screen points; keys are virtual-key codes.

namespace standin {

enum class MouseButton { Left, Right, Middle };

/// Gives this thread a desktop of its own, and with it its own pointer, keys and focus. Call it
/// before the first window is made; later calls do nothing.
void EnterPrivateDesktop();

void MoveMouse(Point to);

/// At the pointer's position. Two presses never add up to a double click.
void PressMouse(MouseButton button = MouseButton::Left);
void ReleaseMouse(MouseButton button = MouseButton::Left);

void Click(Point at, MouseButton button = MouseButton::Left);

/// In the middle of a window or control.
void Click(HWND window, MouseButton button = MouseButton::Left);

void DoubleClick(Point at);

/// Presses, moves in `steps` equal steps and releases.
void Drag(Point from, Point to, int steps = 4, MouseButton button = MouseButton::Left);

/// Positive is away from the user.
void TurnWheel(int notches);

void PressKey(int key);
void ReleaseKey(int key);
void TapKey(int key);

/// Types UTF-8 text into the window that has the focus.
void TypeText(std::string_view text);

/// Lets go of every key and button.
void ReleaseEverything();

/// Holds keys down for a scope.
class HeldKeys {
public:
    HeldKeys(std::initializer_list<int> keys) : HeldKeys{std::span{keys.begin(), keys.end()}} {}
    /// Pressed in this order.
    explicit HeldKeys(std::span<const int> keys);
    ~HeldKeys();
    HeldKeys(const HeldKeys&) = delete;
    HeldKeys& operator=(const HeldKeys&) = delete;

private:
    std::vector<int> keys_;
};

} // namespace standin
