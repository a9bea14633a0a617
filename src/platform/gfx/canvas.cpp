#include "platform/gfx/canvas.h"

#include "base/numbers.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace orvik::gfx {
namespace {

Color Mix(Color below, const Paint& paint, double coverage)
{
    const double weight = std::clamp(paint.opacity * coverage, 0.0, 1.0);
    if (weight == 1.0 && paint.blend == Blend::Copy)
        return paint.color;

    const double kept = paint.blend == Blend::Add ? 1.0 : 1.0 - weight;
    Color mixed = 0;
    for (const int shift : {0, 8, 16, 24}) {
        const double level =
            (below >> shift & 0xFF) * kept + (paint.color >> shift & 0xFF) * weight;
        mixed |= static_cast<Color>(std::min(RoundToInt(level), 0xFF)) << shift;
    }
    return mixed;
}

/// The pixels from `first` to `last` that lie in a row or column of `size`.
std::pair<int, int> Clip(double first, double last, int size)
{
    return {std::max(RoundToInt(first), 0), std::min(RoundToInt(last), size - 1)};
}

} // namespace

Canvas::Canvas(std::span<Color> pixels, int width)
    : m_pixels{pixels},
      m_width{width},
      m_height{width > 0 ? static_cast<int>(std::ssize(pixels) / width) : 0}
{}

Color Canvas::PixelAt(int x, int y) const
{
    return Holds(x, y) ? m_pixels[y * m_width + x] : 0;
}

void Canvas::Clear(Color color)
{
    std::ranges::fill(m_pixels, color);
}

void Canvas::FillRect(Rect rect, const Paint& paint)
{
    FillBetween(rect.x, rect.y, rect.x - 1.0 + rect.width, rect.y - 1.0 + rect.height, paint);
}

void Canvas::DrawLine(Point from, Point to, const Paint& paint)
{
    if (!std::isfinite(to.x - from.x) || !std::isfinite(to.y - from.y))
        return;

    // The walk goes along the longer axis, which is called x from here on.
    const bool isSteep = std::abs(to.y - from.y) > std::abs(to.x - from.x);
    if (isSteep) {
        std::swap(from.x, from.y);
        std::swap(to.x, to.y);
    }
    if (from.x > to.x)
        std::swap(from, to);
    const auto plot = [&](int x, double y, double coverage) {
        Plot(isSteep ? TruncToInt(y) : x, isSteep ? x : TruncToInt(y), coverage, paint);
    };

    const double slope = to.x > from.x ? (to.y - from.y) / (to.x - from.x) : 0.0;
    const auto [first, last] = Clip(from.x, to.x, isSteep ? m_height : m_width);
    for (int x = first; x <= last; ++x) {
        const double exactY = from.y + slope * (x - from.x);
        const double y = paint.antialias ? exactY : std::round(exactY);
        const double row = std::floor(y);
        plot(x, row, 1.0 - (y - row));
        plot(x, row + 1.0, y - row);
    }
}

void Canvas::DrawRoundRect(Rect rect, int radius, const Paint& paint)
{
    const double farX = static_cast<double>(rect.x) + rect.width;
    const double farY = static_cast<double>(rect.y) + rect.height;
    const double left = std::min<double>(rect.x, farX);
    const double right = std::max<double>(rect.x, farX);
    const double top = std::min<double>(rect.y, farY);
    const double bottom = std::max<double>(rect.y, farY);
    radius = std::clamp(radius, 0, TruncToInt(std::min(right - left, bottom - top) / 2.0));

    // No pixel is drawn twice, which would show when the paint is translucent.
    const int sideInset = std::max(radius, 1);
    FillBetween(left + radius, top, right - radius, top, paint);
    if (bottom > top)
        FillBetween(left + radius, bottom, right - radius, bottom, paint);
    FillBetween(left, top + sideInset, left, bottom - sideInset, paint);
    if (right > left)
        FillBetween(right, top + sideInset, right, bottom - sideInset, paint);

    DrawCorner({left + radius, top + radius}, {-1, -1}, radius, paint);
    DrawCorner({right - radius, top + radius}, {1, -1}, radius, paint);
    DrawCorner({left + radius, bottom - radius}, {-1, 1}, radius, paint);
    DrawCorner({right - radius, bottom - radius}, {1, 1}, radius, paint);
}

bool Canvas::Holds(int x, int y) const
{
    return IsIndexInRange(x, m_width) && IsIndexInRange(y, m_height);
}

void Canvas::Plot(int x, int y, double coverage, const Paint& paint)
{
    if (coverage > 0.0 && Holds(x, y)) {
        Color& pixel = m_pixels[y * m_width + x];
        pixel = Mix(pixel, paint, coverage);
    }
}

void Canvas::FillBetween(double left, double top, double right, double bottom, const Paint& paint)
{
    const auto [firstX, lastX] = Clip(left, right, m_width);
    const auto [firstY, lastY] = Clip(top, bottom, m_height);
    for (int y = firstY; y <= lastY; ++y) {
        for (int x = firstX; x <= lastX; ++x)
            Plot(x, y, 1.0, paint);
    }
}

void Canvas::DrawCorner(Point centre, Point direction, int radius, const Paint& paint)
{
    const auto reach = [radius](double from, double sign, int size) {
        return sign > 0.0 ? Clip(from + 1.0, from + radius, size)
                          : Clip(from - radius, from - 1.0, size);
    };
    const auto [firstX, lastX] = reach(centre.x, direction.x, m_width);
    const auto [firstY, lastY] = reach(centre.y, direction.y, m_height);
    for (int y = firstY; y <= lastY; ++y) {
        for (int x = firstX; x <= lastX; ++x) {
            const double coverage = 1.0 - std::abs(std::hypot(x - centre.x, y - centre.y) - radius);
            Plot(x, y, paint.antialias ? coverage : std::round(coverage), paint);
        }
    }
}

} // namespace orvik::gfx
