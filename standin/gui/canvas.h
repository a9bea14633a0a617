#pragma once

#include "model/display.h"

#include <cstdint>
#include <span>
#include <string_view>

#include <windows.h>

namespace standin {

/// An off-screen bitmap to paint in. Colours are Windows' own.
class Canvas {
public:
    /// Only the size of `area` counts.
    explicit Canvas(Rect area);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    [[nodiscard]] Rect Area() const { return area_; }

    void Fill(Rect rect, COLORREF color);
    void Frame(Rect rect, COLORREF color);
    void Curve(std::span<const POINT> points, COLORREF color);

    /// One line, centred vertically and cut at the rectangle. `align` is DT_LEFT or the like.
    void Text(Rect rect, std::string_view text, COLORREF color, UINT align = DT_LEFT);

    void CopyTo(HDC target) const;
    void CopyFrom(HDC source);

    /// Rows from the top down, each pixel 0x..RRGGBB.
    [[nodiscard]] std::span<const std::uint32_t> Pixels() const;

private:
    Rect area_;
    HDC context_;
    HBITMAP bitmap_ = nullptr;
    void* pixels_ = nullptr;
};

} // namespace standin
