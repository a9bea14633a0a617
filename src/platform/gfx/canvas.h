#pragma once

#include "platform/gfx/color.h"

#include <span>

namespace orvik::gfx {

struct Point {
    double x = 0.0;
    double y = 0.0;
};

struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

enum class Blend { Copy, Add };

struct Paint {
    Color color = kOpaque;
    double opacity = 1.0;
    Blend blend = Blend::Copy;
    bool antialias = true;
};

/// Draws on pixels that it does not own. Any coordinates are safe, and what lies outside costs
/// nothing. Whole coordinates are the centres of pixels.
class Canvas {
public:
    /// Rows run from the top down, without padding.
    Canvas(std::span<Color> pixels, int width);

    int Width() const { return m_width; }
    int Height() const { return m_height; }

    /// 0 outside the canvas.
    Color PixelAt(int x, int y) const;

    void Clear(Color color);
    void FillRect(Rect rect, const Paint& paint);

    /// Both ends are drawn.
    void DrawLine(Point from, Point to, const Paint& paint);

    /// The outline runs through (x, y) and (x + width, y + height).
    void DrawRect(Rect rect, const Paint& paint) { DrawRoundRect(rect, 0, paint); }
    void DrawRoundRect(Rect rect, int radius, const Paint& paint);

private:
    bool Holds(int x, int y) const;
    void Plot(int x, int y, double coverage, const Paint& paint);
    void FillBetween(double left, double top, double right, double bottom, const Paint& paint);
    void DrawCorner(Point centre, Point direction, int radius, const Paint& paint);

    std::span<Color> m_pixels;
    int m_width;
    int m_height;
};

} // namespace orvik::gfx
