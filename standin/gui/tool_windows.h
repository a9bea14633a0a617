#pragma once

#include "gui/window.h"

namespace standin {

/// Plays notes from the computer's keys. Its octave field reads as a note and an octave: "C4".
class VirtualKeyboardWindow final : public Window {
public:
    static constexpr int kOctaveFieldId = 1239;

    explicit VirtualKeyboardWindow(HWND owner);

    [[nodiscard]] HWND OctaveField() const { return GetDlgItem(Handle(), kOctaveFieldId); }
};

} // namespace standin
