#pragma once

#include "base/scope.h"
#include "ui/control.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <windows.h>

namespace orvik {

/// Tells one of our windows that what it shows may have changed.
constexpr UINT kUpdateMessage = 5000;

/// The height of a line in the window's font; -1 when it cannot be measured.
int MeasureControlTextHeight(HWND window);

/// A window of the extension: an empty dialog that owns its controls and feeds them its messages.
/// Interface thread only. Escape hides the window; it does not close it.
///
/// `OpenWindow` makes one that looks after itself. One that has another owner must be gone when the
/// extension unloads.
class DialogWindow : public std::enable_shared_from_this<DialogWindow>, Pinned {
public:
    enum class Kind { Tool, Child };

    /// The window shows at once, without a size.
    DialogWindow(HWND parent, std::string_view title, Kind kind = Kind::Tool);
    virtual ~DialogWindow();

    /// Null when the window could not be made or has been destroyed, alone or with its parent.
    HWND Handle() const { return m_window; }

    /// Adding a control a second time changes nothing.
    void AddControl(std::shared_ptr<WinControl> control);

    /// Makes a control in this window, which keeps it.
    template <typename Control, typename... Arguments>
    Control& Add(Arguments&&... arguments)
    {
        const auto control =
            std::make_shared<Control>(*this, std::forward<Arguments>(arguments)...);
        AddControl(control);
        return *control;
    }

    std::span<const std::shared_ptr<WinControl>> Controls() const { return m_controls; }

    /// Both describe the client area.
    ControlBounds GetBounds() const { return GetClientBounds(m_window); }
    SIZE GetSize() const { return {GetBounds().width, GetBounds().height}; }

    void SetPosition(int x, int y);

    /// The outer size.
    void SetSize(int width, int height);
    void SetVisible(bool visible);
    void SetTitle(std::string_view title);
    void SetDocked(bool docked);

    bool IsVisible() const { return IsWindowVisible(m_window); }
    int GetFontHeight() const { return MeasureControlTextHeight(m_window); }

    /// True once the user has asked to close the window, or when it could not be made.
    bool IsClosed() const { return m_closed; }

    /// Hides the window now and closes it from the message loop, so a control's callback may call.
    void Close();

    void UpdateAll();
    void CheckHoverAll();

    /// Ends a modal run, which then returns `result`.
    void FinishModal(int result);

    static bool IsLiveWindow(const DialogWindow* window);

    /// Hands a window over to itself: it lives until it is closed or destroyed, or until unload.
    static void DestroyOnClose(std::shared_ptr<DialogWindow> window);

protected:
    /// For a window that `RunModalLoop` makes.
    DialogWindow() = default;

    int RunModalLoop(HWND owner, std::string title);

    /// For a window that is shown again after it was closed.
    void SetClosed(bool closed) { m_closed = closed; }

    virtual void Resized() {}
    virtual void CloseRequested();

    /// Runs on `kUpdateMessage`, after the controls' own updates.
    virtual void Update() {}

    /// A modal window builds its controls here.
    virtual void InitModal() {}
    virtual void ModalFinished() {}
    virtual void ExtraHook() {}

    /// Set before a modal run to have `Update` called every second.
    bool m_updatesPeriodically = false;

private:
    static INT_PTR CALLBACK DialogWindowProc(HWND window, UINT message, WPARAM wParam,
                                             LPARAM lParam);

    void Attach(HWND window);
    void Detach();
    bool HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    bool OfferToControls(UINT message, WPARAM wParam, LPARAM lParam);
    void Escape();
    void EndModal(int result);

    HWND m_window = nullptr;
    std::vector<std::shared_ptr<WinControl>> m_controls;
    bool m_closed = true;
    bool m_destroysOnClose = false;
    bool m_isModal = false;
    int m_modalResult = 0;
    std::string m_modalTitle;
};

/// Makes a window that deletes itself when it is closed. Keep a `weak_ptr` of the result at most.
template <typename Window, typename... Arguments>
std::shared_ptr<Window> OpenWindow(Arguments&&... arguments)
{
    auto window = std::make_shared<Window>(std::forward<Arguments>(arguments)...);
    DialogWindow::DestroyOnClose(window);
    return window;
}

/// A window that disables its owner while it is open.
class ModalDialog : public DialogWindow {
public:
    ModalDialog(HWND owner, std::string title) : m_owner{owner}, m_title{std::move(title)} {}

    /// What was given to `FinishModal`, or IDCANCEL after Escape or the close box.
    int RunModal() { return RunModalLoop(m_owner, m_title); }

private:
    HWND m_owner;
    std::string m_title;
};

} // namespace orvik
