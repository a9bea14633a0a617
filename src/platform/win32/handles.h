/*
 * Gives each kind of Windows handle a unique_ptr that releases it with the matching call, chosen
 * by overload on the handle's type.
 */
#pragma once

#include <memory>
#include <type_traits>

#include <windows.h>

// Owners of Windows' handles.

namespace orvik {

struct HandleDeleter {
    void operator()(HBITMAP bitmap) const { DeleteObject(bitmap); }
    void operator()(HBRUSH brush) const { DeleteObject(brush); }
    void operator()(HFONT font) const { DeleteObject(font); }
    void operator()(HPEN pen) const { DeleteObject(pen); }
    // For contexts made with CreateCompatibleDC; one from GetDC must go back through ReleaseDC.
    void operator()(HDC memoryContext) const { DeleteDC(memoryContext); }
    void operator()(HCURSOR cursor) const { DestroyCursor(cursor); }
    void operator()(HHOOK hook) const { UnhookWindowsHookEx(hook); }
    void operator()(HMENU menu) const { DestroyMenu(menu); }
    void operator()(HWND window) const { DestroyWindow(window); }
    // HANDLE is a plain void pointer, so an untyped HGDIOBJ would also land here instead of at
    // DeleteObject.
    void operator()(HANDLE kernelObject) const { CloseHandle(kernelObject); }
};

/// `UniqueHandle<HFONT>`, `UniqueHandle<HHOOK>` and so on. Never give it `INVALID_HANDLE_VALUE`.
template <typename Handle>
using UniqueHandle = std::unique_ptr<std::remove_pointer_t<Handle>, HandleDeleter>;

} // namespace orvik
