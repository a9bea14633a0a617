#pragma once

#include "platform/gfx/bitmap.h"
#include "platform/gfx/color.h"
#include "platform/win32/handles.h"

#include <string_view>

#include <windows.h>

namespace orvik::gfx {

/// A typeface in one size and colour.
class Font {
public:
    /// Draws in the system's font.
    Font() = default;
    Font(UniqueHandle<HFONT> handle, Color color) : m_handle{std::move(handle)}, m_color{color} {}

    /// `height` and `weight` are those of `CreateFont`.
    Font(std::string_view face, int height, int weight, Color color);

    void SetColor(Color color) { m_color = color; }

    /// `format` is a mask of the `DT_` flags. An ampersand is drawn as it stands.
    void Draw(Bitmap& target, std::string_view text, Rect box, UINT format) const;

    SIZE Measure(std::string_view text) const;

private:
    HGDIOBJ Handle() const;

    UniqueHandle<HFONT> m_handle;
    Color m_color = kOpaque;
};

} // namespace orvik::gfx
