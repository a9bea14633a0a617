#pragma once

#include "gui/window.h"

namespace standin {

class Host;

/// Plays notes from the computer's keys. Its octave field reads as a note and an octave: "C4".
class VirtualKeyboardWindow final : public Window {
public:
    static constexpr int kOctaveFieldId = 1239;

    explicit VirtualKeyboardWindow(HWND owner);

    [[nodiscard]] HWND OctaveField() const { return GetDlgItem(Handle(), kOctaveFieldId); }
};

/// A floating toolbar. It closes on the cancel command, as a dialog does.
class FloatingToolbarWindow final : public Window {
public:
    FloatingToolbarWindow(Host& host, HWND owner, int number);

private:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void Paint(Canvas& canvas) override;
};

/// The mixer, floating until a test docks it.
class MixerWindow final : public Window {
public:
    MixerWindow(Host& host, HWND owner);

private:
    void Paint(Canvas& canvas) override;
};

} // namespace standin
