/*
 * Runs a handler ahead of a window's own procedure, through the subclass chain of the common
 * controls. The address of a Link serves as the subclass id, from which Procedure finds the
 * handler again. A handler that returns decides the result; one that throws leaves it to the
 * forwarded message.
 */
#include "platform/win32/subclass.h"

#include "platform/reaper/boundary.h"

#include <windows.h>

#include <commctrl.h>
#include <windowsx.h>

namespace orvik {

LRESULT WindowMessage::Forward(WPARAM otherW, LPARAM otherL)
{
    // Remembered so that Procedure can tell whether the message was already passed on.
    // SendToPrevious alone leaves no such mark.
    m_forwarded = SendToPrevious(id, otherW, otherL);
    return *m_forwarded;
}

LRESULT WindowMessage::SendToPrevious(UINT otherId, WPARAM otherW, LPARAM otherL) const
{
    return DefSubclassProc(window, otherId, otherW, otherL);
}

POINT WindowMessage::Point() const
{
    // The signed macros keep positions left of or above the client area negative, as they occur
    // while the mouse is captured.
    return {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
}

struct Subclass::Link : std::enable_shared_from_this<Link> {
    Link(const char* entryName, Handler messageHandler)
        : name{entryName}, handler{std::move(messageHandler)}
    {}

    void Attach(HWND target)
    {
        if (target && SetWindowSubclass(target, Procedure, reinterpret_cast<UINT_PTR>(this), 0))
            window = target;
    }

    void Detach()
    {
        // The exchange makes a second call do nothing, as when the destructor follows
        // WM_NCDESTROY.
        if (const HWND target = std::exchange(window, nullptr))
            RemoveWindowSubclass(target, Procedure, reinterpret_cast<UINT_PTR>(this));
    }

    const char* name;
    Handler handler;
    HWND window = nullptr;
};

Subclass::Subclass(HWND window, const char* name, Handler handler)
    : m_link{std::make_shared<Link>(name, std::move(handler))}
{
    m_link->Attach(window);
}

Subclass::~Subclass()
{
    m_link->Detach();
}

HWND Subclass::Window() const
{
    return m_link->window;
}

LRESULT CALLBACK Subclass::Procedure(HWND window, UINT id, WPARAM wParam, LPARAM lParam,
                                     UINT_PTR linkAddress, DWORD_PTR)
{
    // This reference keeps the handler and its name alive when the handler destroys its own
    // Subclass.
    const std::shared_ptr<Link> link = reinterpret_cast<Link*>(linkAddress)->shared_from_this();
    // Detached before the handler runs, so Window() is already null while it handles this last
    // message.
    if (id == WM_NCDESTROY)
        link->Detach();

    WindowMessage message{window, id, wParam, lParam};
    const std::optional<LRESULT> result =
        Guarded(link->name, std::nullopt, [&] { return std::optional{link->handler(message)}; });
    if (result)
        return *result;
    // After a throw, a result that was already obtained is reused, so the previous procedure does
    // not get the same message twice.
    return message.m_forwarded ? *message.m_forwarded : message.Forward();
}

} // namespace orvik
