#pragma once

#include "base/scope.h"

#include <windows.h>

namespace orvik {

/// The device context of a window's client area, or of the screen for a null window.
class [[nodiscard]] WindowContext : Pinned {
public:
    explicit WindowContext(HWND window) : m_window{window}, m_context{GetDC(window)} {}
    ~WindowContext() { ReleaseDC(m_window, m_context); }

    HDC Get() const { return m_context; }

private:
    HWND m_window;
    HDC m_context;
};

/// The device context for answering `WM_PAINT`.
class [[nodiscard]] PaintContext : Pinned {
public:
    explicit PaintContext(HWND window) : m_window{window} { BeginPaint(window, &m_paint); }
    ~PaintContext() { EndPaint(m_window, &m_paint); }

    HDC Get() const { return m_paint.hdc; }

private:
    HWND m_window;
    PAINTSTRUCT m_paint{};
};

/// Keeps a font, pen, brush or bitmap selected into a device context.
class [[nodiscard]] ScopedSelection : Pinned {
public:
    ScopedSelection(HDC context, HGDIOBJ object)
        : m_context{context}, m_before{SelectObject(context, object)}
    {}
    ~ScopedSelection() { SelectObject(m_context, m_before); }

private:
    HDC m_context;
    HGDIOBJ m_before;
};

} // namespace orvik
