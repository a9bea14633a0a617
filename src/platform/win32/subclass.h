#pragma once

#include "base/scope.h"

#include <functional>
#include <memory>
#include <optional>

#include <windows.h>

namespace orvik {

/// A message on its way to a subclassed window. Good only while its handler runs.
class WindowMessage {
public:
    WindowMessage(HWND target, UINT messageId, WPARAM w, LPARAM l)
        : window{target}, id{messageId}, wParam{w}, lParam{l}
    {}

    /// Hands the message to the window's previous procedure.
    LRESULT Forward() { return Forward(wParam, lParam); }

    /// Hands it on with other parameters.
    LRESULT Forward(WPARAM otherW, LPARAM otherL);

    /// Sends the previous procedure a message of our own making.
    LRESULT SendToPrevious(UINT otherId, WPARAM otherW, LPARAM otherL) const;

    /// The client position in a mouse message.
    POINT Point() const;

    const HWND window;
    const UINT id;
    const WPARAM wParam;
    const LPARAM lParam;

private:
    friend class Subclass;

    std::optional<LRESULT> m_forwarded;
};

/// Puts a handler in front of a window's procedure, until this object or the window is destroyed.
///
/// The link in the chain belongs to the common controls, not to this library, so it can be taken
/// out even after another extension has subclassed the window on top of it.
class Subclass : Pinned {
public:
    /// Should it throw, the message is still forwarded. It may destroy the subclass.
    using Handler = std::function<LRESULT(WindowMessage&)>;

    /// `name` is a literal for error reports. A null window gives a subclass that is not attached.
    Subclass(HWND window, const char* name, Handler handler);
    ~Subclass();

    /// Null when the window is gone.
    HWND Window() const;

private:
    struct Link;

    static LRESULT CALLBACK Procedure(HWND window, UINT id, WPARAM wParam, LPARAM lParam,
                                      UINT_PTR linkAddress, DWORD_PTR);

    std::shared_ptr<Link> m_link;
};

} // namespace orvik
