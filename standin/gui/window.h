#pragma once

#include "gui/canvas.h"
#include "model/display.h"

#include <string_view>
#include <vector>

#include <windows.h>

namespace standin {

/// A mouse or key message that got past the extension's subclasses.
struct InputMessage {
    UINT message = 0;
    WPARAM wParam = 0;

    /// Of a mouse message, as its lParam gives it.
    Point position;
};

struct WindowOptions {
    const wchar_t* className = nullptr;
    std::string_view title{};
    HWND parent = nullptr;
    int id = 0;
    DWORD style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
    Rect bounds{};
};

/// The base of the host's windows. The extension may move, subclass or destroy any of them.
class Window {
public:
    explicit Window(const WindowOptions& options);
    virtual ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Null once the window has been destroyed.
    [[nodiscard]] HWND Handle() const { return handle_; }

    /// In its parent's client area.
    void Place(Rect bounds) const;

    [[nodiscard]] const std::vector<InputMessage>& ReceivedInput() const { return input_; }
    void ClearReceivedInput() { input_.clear(); }

    /// Takes off whatever procedure has replaced a host window's own. False when there was none.
    static bool RemoveSubclass(HWND window);

protected:
    /// Messages sent during construction do not come here. An override passes on what it leaves.
    virtual LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

    virtual void Paint(Canvas& canvas);

private:
    static LRESULT CALLBACK Procedure(HWND handle, UINT message, WPARAM wParam, LPARAM lParam);
    void PaintBuffered();

    HWND handle_ = nullptr;
    std::vector<InputMessage> input_;
};

/// In screen coordinates.
[[nodiscard]] Rect BoundsOf(HWND window);

[[nodiscard]] Rect ClientAreaOf(HWND window);
[[nodiscard]] Point ToScreen(HWND window, Point client);

/// Every window of this thread, parents before their children.
[[nodiscard]] std::vector<HWND> AllWindows();

/// The first of them with exactly that title, or null.
[[nodiscard]] HWND WindowTitled(std::string_view title);

} // namespace standin
