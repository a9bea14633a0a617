#pragma once

#include "base/scope.h"
#include "platform/gfx/canvas.h"
#include "platform/win32/handles.h"

#include <span>

#include <windows.h>

namespace orvik::gfx {

/// An off-screen image that both our own drawing and GDI can reach.
class Bitmap : Pinned {
public:
    Bitmap() = default;
    Bitmap(int width, int height) { Resize(width, height); }

    /// Free when the size stays the same; otherwise the image starts out black. False, leaving the
    /// bitmap empty, when the size is not positive or there is no memory for it.
    bool Resize(int width, int height);

    int Width() const { return m_width; }
    int Height() const { return m_height; }

    /// Good until the next resize or GDI call on this bitmap.
    Canvas GetCanvas();

    /// Rows from the top down, without padding; good until the next resize or GDI call.
    Color* Pixels();

    /// Null while the bitmap is empty.
    HDC Context() const { return m_context.get(); }

    /// Both copy the whole bitmap, from or to the other context's origin.
    void CopyFrom(HDC source);
    void CopyTo(HDC target) const;

private:
    // The context goes first: a bitmap that is still selected into one cannot be deleted.
    UniqueHandle<HBITMAP> m_bitmap;
    UniqueHandle<HDC> m_context;
    std::span<Color> m_pixels;
    int m_width = 0;
    int m_height = 0;
};

} // namespace orvik::gfx
