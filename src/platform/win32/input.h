#pragma once

#include "base/key_binding.h"

#include <chrono>
#include <optional>

#include <windows.h>

// The mouse and the keyboard as they are now, not as they were at the message being handled.

namespace orvik {

enum InputKeyMask : int {
    kLeftButton = 1,
    kRightButton = 2,
    kCtrlKey = 4,
    kShiftKey = 8,
    kAltKey = 16,
    kWindowsKey = 32, ///< The left one only.
    kMiddleButton = 64,
    kAnyButtonOrModifier = 0xFF,
};

/// Those of the requested `InputKeyMask` bits whose key or button is down.
int TestMouseAndModifierKeys(int mask);

/// Every button and modifier that is down, as `InputKeyMask` bits.
inline int ReadHeldKeys()
{
    return TestMouseAndModifierKeys(kAnyButtonOrModifier);
}

inline bool IsAnyButtonOrModifierDown()
{
    return ReadHeldKeys() != 0;
}

bool IsKeyDown(int virtualKey);

/// True while the key and every modifier that the binding needs are down. Others may be too.
bool IsKeyBindingDown(const KeyBinding& binding);

/// In screen coordinates, which are negative on a monitor left of or above the main one.
std::optional<POINT> WndGetCursorPos();

/// Since the user last touched the mouse or the keyboard, in any program. Zero when unknown.
std::chrono::milliseconds GetUserIdleTime();

/// One of the system's cursors, or below their numbers one of the host program's, by the low 16
/// bits of `id`. Never freed.
HCURSOR LoadCursorById(int id);

} // namespace orvik
