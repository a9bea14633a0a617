#pragma once

#include "platform/win32/input.h"

#include <initializer_list>

// The buttons and modifiers held, as the arrange view's handlers compare them: exactly, so that a
// key more held matches none of the listed combinations.

namespace orvik {

enum HeldKeys : int {
    kNoKeys = 0,
    kLeft = kLeftButton,
    kRight = kRightButton,
    kCtrl = kCtrlKey,
    kShift = kShiftKey,
    kLeftCtrl = kLeftButton | kCtrlKey,
    kLeftShift = kLeftButton | kShiftKey,
    kCtrlShift = kCtrlKey | kShiftKey,
    kLeftCtrlShift = kLeftButton | kCtrlKey | kShiftKey,
    kLeftAlt = kLeftButton | kAltKey,
    kLeftCtrlAlt = kLeftButton | kCtrlKey | kAltKey,
    kShiftAlt = kShiftKey | kAltKey,
    kLeftShiftAlt = kLeftButton | kShiftKey | kAltKey,
    kLeftCtrlShiftAlt = kLeftButton | kCtrlKey | kShiftKey | kAltKey,
    kRightCtrl = kRightButton | kCtrlKey,
    kRightAlt = kRightButton | kAltKey,
};

inline bool IsOneOf(int keys, std::initializer_list<int> choices)
{
    for (const int choice : choices) {
        if (keys == choice)
            return true;
    }
    return false;
}

} // namespace orvik
