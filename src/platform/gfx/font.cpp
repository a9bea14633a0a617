#include "platform/gfx/font.h"

#include "base/text.h"
#include "platform/win32/device_context.h"
#include "platform/win32/wide_text.h"

namespace orvik::gfx {

Font::Font(std::string_view face, int height, int weight, Color color)
    : m_handle{CreateFontW(height, 0, 0, 0, weight, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                           OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY,
                           DEFAULT_PITCH, ToWide(face).c_str())},
      m_color{color}
{}

void Font::Draw(Bitmap& target, std::string_view text, Rect box, UINT format) const
{
    const HDC context = target.Context();
    if (!context)
        return;
    // Windows places a text vertically only when it is told that it has one line.
    if ((format & (DT_VCENTER | DT_BOTTOM)) && !Contains(text, "\n"))
        format |= DT_SINGLELINE;

    const ScopedSelection font{context, Handle()};
    SetBkMode(context, TRANSPARENT);
    SetTextColor(context, ToNative(m_color));
    RECT bounds{box.x, box.y, box.x + box.width, box.y + box.height};
    DrawTextW(context, ToWide(text).c_str(), -1, &bounds, format | DT_NOPREFIX);
}

SIZE Font::Measure(std::string_view text) const
{
    const WindowContext screen{nullptr};
    const ScopedSelection font{screen.Get(), Handle()};
    RECT bounds{};
    DrawTextW(screen.Get(), ToWide(text).c_str(), -1, &bounds, DT_CALCRECT | DT_NOPREFIX);
    return {bounds.right, bounds.bottom};
}

HGDIOBJ Font::Handle() const
{
    return m_handle ? m_handle.get() : GetStockObject(DEFAULT_GUI_FONT);
}

} // namespace orvik::gfx
