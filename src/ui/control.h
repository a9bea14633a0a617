#pragma once

#include "base/scope.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include <windows.h>

namespace orvik {

class DialogWindow;

/// Mind the order: it is not that of a `RECT`.
struct ControlBounds {
    int x = 0;
    int width = 0;
    int y = 0;
    int height = 0;

    friend bool operator==(const ControlBounds&, const ControlBounds&) = default;
};

/// The client area of a window; all zero for null.
ControlBounds GetClientBounds(HWND window);

enum class GenericNotifications {
    Clicked = 1,
    RangeChanged = 9,
    NodeMoved = 13,
    NodeAdded = 14,
    NodeRemoved = 15,
    SourceChanged = 21,
    ValueChanging = 32,
    ChangeEnded = 33,
};

/// The id of the control made last. A window may set it to 0 to number its controls from 1.
inline int g_NextControlId = 0;

/// Anything that lives in a `DialogWindow`. Interface thread only. Without a window, because it
/// could not be made or has been destroyed, every operation does nothing or answers zero.
class WinControl : Pinned {
public:
    virtual ~WinControl();

    virtual void SetVisible(bool visible);
    virtual void SetEnabled(bool enabled);
    virtual void SetPosition(int x, int y);

    /// In the parent's client area. Bounds without area are ignored.
    virtual void SetBounds(ControlBounds bounds);
    virtual void SetSize(int width, int height);

    // The channel through which scripts reach a control. Each class numbers its own properties.
    virtual double GetFloatProperty(int /*which*/) const { return 0.0; }
    virtual void SetFloatProperty(int /*which*/, double) {}
    virtual int GetIntProperty(int /*which*/) const { return 0; }
    virtual void SetIntProperty(int /*which*/, int) {}
    virtual std::string GetStringProperty(int /*which*/) const { return {}; }
    virtual void SetStringProperty(int /*which*/, std::string_view) {}
    virtual void ExecuteCommand(std::string_view) {}

    /// The window has received `kUpdateMessage`.
    virtual void Update() {}

    /// For a control with a hover highlight: see whether the pointer is still there.
    virtual void CheckHover() {}

    /// The window offers its `WM_COMMAND` and scroll messages to each control until one takes it.
    virtual bool HandleMessage(UINT /*message*/, WPARAM, LPARAM) { return false; }

    HWND Handle() const { return IsWindow(m_window) ? m_window : nullptr; }
    int Id() const { return m_id; }

    ControlBounds GetBounds() const { return GetClientBounds(Handle()); }
    int GetWidth() const { return GetBounds().width; }
    int GetHeight() const { return GetBounds().height; }

    /// The outer corner, seen from the control's own client area.
    int GetX() const { return OuterCorner(Handle()).x; }
    int GetY() const { return OuterCorner(Handle()).y; }

    bool IsEnabled() const { return IsWindowEnabled(Handle()); }
    bool IsVisible() const { return IsWindowVisible(Handle()); }

    std::string GetText() const;
    void SetText(std::string_view text);

    /// The name by which scripts find the control.
    const std::string& GetObjectName() const { return m_objectName; }
    void SetObjectName(std::string name) { m_objectName = std::move(name); }

    static int GetLiveControlCount();

    std::function<void(GenericNotifications)> onNotification;

protected:
    /// An `id` of 0 takes the next free one.
    explicit WinControl(DialogWindow& parent, int id = 0);

    struct NativeWindow {
        const wchar_t* className;
        std::string_view text;
        DWORD style;
        ControlBounds bounds;
        bool usesFont = true;
        bool visible = true;
    };

    /// Makes the control's window. It is destroyed with its parent, not with this object.
    bool CreateNativeWindow(const NativeWindow& description);

    /// For a subclass that makes and destroys its window itself.
    void SetHandle(HWND window) { m_window = window; }

    DialogWindow& Parent() const { return m_parent; }

    LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;

    /// True for a `WM_COMMAND` by which this control reports `code`.
    bool IsOwnCommand(UINT message, WPARAM wParam, LPARAM lParam, int code) const;

    void Notify(GenericNotifications notification) const;

private:
    POINT OuterCorner(HWND seenFrom) const;

    DialogWindow& m_parent;
    int m_id;
    HWND m_window = nullptr;
    std::shared_ptr<HFONT__> m_font;
    std::string m_objectName;
};

/// Runs a callback if it is set, and tells whether it was. A copy runs, so it may replace itself.
template <typename Callback, typename... Arguments>
bool CallIfSet(Callback callback, Arguments&&... arguments)
{
    if (callback)
        callback(std::forward<Arguments>(arguments)...);
    return static_cast<bool>(callback);
}

} // namespace orvik
