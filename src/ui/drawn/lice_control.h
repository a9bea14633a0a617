#pragma once

#include "platform/gfx/bitmap.h"
#include "platform/reaper/records.h"
#include "ui/control.h"

#include <memory>
#include <string>

#include <windows.h>

namespace orvik {

/// Held when the key's high bit is set, as the control's window procedure reads it.
struct ModifierKeys {
    bool shift = false;
    bool control = false;
    bool alt = false;
    bool windows = false;

    bool IsNone() const { return !shift && !control && !alt && !windows; }
};

ModifierKeys ReadModifierKeys();

enum class MouseButton { Left = 0, Right = 1, Middle = 2 };

struct MouseEvent {
    /// Client pixels.
    int x = 0;
    int y = 0;
    int reserved = 0;
    MouseButton button = MouseButton::Left;
    ModifierKeys modifiers;
};

/// The codes by which a drawn control hears of keys. Digits, letters, Backspace, Print Screen,
/// Insert and Delete keep their virtual-key codes.
enum KeyCode : int {
    kKeyDown = 4096,
    kKeyUp = 4097,
    kKeyPageUp = 4098,
    kKeyPageDown = 4099,
    kKeyRight = 4100,
    kKeyLeft = 4101,
    kKeyF1 = 4106,
    kKeyF12 = 4117,
};

/// 0 for a key that drawn controls do not hear of.
int TranslateKeyCode(WPARAM virtualKey);

/// A control that draws itself into a bitmap of its size, and hears of the mouse and keys through
/// the methods below. Interface thread only.
class LiceControl : public WinControl {
public:
    explicit LiceControl(DialogWindow& parent);
    ~LiceControl() override;

    void SetBounds(ControlBounds bounds) override;
    void SetSize(int width, int height) override;

    /// Draws the whole control; the window shows all of `bitmap` afterwards.
    virtual void Paint(gfx::Bitmap& bitmap) = 0;
    virtual void MousePressed(const MouseEvent&) {}
    /// Stands in for the second press of a left double click.
    virtual void MouseDoubleClicked(const MouseEvent&) {}
    virtual void MouseMoved(const MouseEvent&) {}
    /// The event carries no modifiers, and the left button whichever was released.
    virtual void MouseReleased(const MouseEvent&) {}
    virtual void MouseLeft() {}
    virtual void MouseWheel(int /*x*/, int /*y*/, int /*delta*/) {}
    /// `key` is a `KeyCode` or a virtual-key code. The result is not used.
    virtual bool KeyPressed(ModifierKeys, int /*key*/) { return false; }
    virtual std::string GetTypeName() const = 0;

    /// Asks for the whole control to be painted again.
    void Repaint() const;
    bool HasFocus() const;
    void TakeFocus();
    bool IsMouseOver() const;

    /// Routes keys to the control that was pressed last, when the host is given this record.
    const reaper::AcceleratorRecord& AcceleratorHook() const { return m_accelerator; }

protected:
    /// A press gives the control the keyboard focus while this is set.
    bool m_takeFocusOnPress = true;

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    bool HandleMouse(UINT message, WPARAM wParam, LPARAM lParam);
    void PaintWindow();

    std::unique_ptr<gfx::Bitmap> m_bitmap;
    reaper::AcceleratorRecord m_accelerator;
};

/// The window of the drawn control that was pressed last; null before any press.
HWND LastPressedLiceWindow();

/// -1, to have the key go to the window as a keystroke, for a key message to the control that
/// was pressed last or to one of its children; 0 otherwise.
int LiceControlAcceleratorHook(MSG* message, reaper::AcceleratorRecord* record);

/// Makes a 1 x 1 child of `parent` whose procedure receives `WM_CREATE` with `user` in lParam.
HWND CreatePlainChildWindow(HWND parent, WNDPROC procedure, LPARAM user);

} // namespace orvik
