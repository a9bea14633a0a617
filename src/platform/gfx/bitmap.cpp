#include "platform/gfx/bitmap.h"

namespace orvik::gfx {

bool Bitmap::Resize(int width, int height)
{
    if (m_context && width == m_width && height == m_height)
        return true;
    m_context.reset();
    m_bitmap.reset();
    m_pixels = {};
    m_width = m_height = 0;
    if (width <= 0 || height <= 0)
        return false;

    // A negative height asks for rows from the top down.
    const BITMAPINFO format{.bmiHeader = {.biSize = sizeof(BITMAPINFOHEADER),
                                          .biWidth = width,
                                          .biHeight = -height,
                                          .biPlanes = 1,
                                          .biBitCount = 32,
                                          .biCompression = BI_RGB}};
    void* pixels = nullptr;
    m_bitmap.reset(CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, &pixels, nullptr, 0));
    m_context.reset(m_bitmap ? CreateCompatibleDC(nullptr) : nullptr);
    if (!m_context)
        return false;

    SelectObject(m_context.get(), m_bitmap.get());
    m_pixels = {static_cast<Color*>(pixels), static_cast<std::size_t>(width) * height};
    m_width = width;
    m_height = height;
    return true;
}

Canvas Bitmap::GetCanvas()
{
    // GDI batches its drawing, and would otherwise write to the pixels after we have.
    GdiFlush();
    return {m_pixels, m_width};
}

Color* Bitmap::Pixels()
{
    GdiFlush();
    return m_pixels.data();
}

void Bitmap::CopyFrom(HDC source)
{
    BitBlt(Context(), 0, 0, m_width, m_height, source, 0, 0, SRCCOPY);
}

void Bitmap::CopyTo(HDC target) const
{
    BitBlt(target, 0, 0, m_width, m_height, Context(), 0, 0, SRCCOPY);
}

} // namespace orvik::gfx
