/*
 * Paints into a 32-bit bitmap in memory, which is then copied to a window in one step or read
 * pixel by pixel. The stock brush and pen of the context take on a new colour for each call, so
 * there are no brushes or pens to create and free.
 */
#include "gui/canvas.h"

#include "gui/wide.h"

#include <algorithm>

namespace standin {
namespace {

RECT ToWin32(Rect rect)
{
    return {rect.x, rect.y, rect.Right(), rect.Bottom()};
}

HBRUSH BrushOf(HDC context, COLORREF color)
{
    SetDCBrushColor(context, color);
    return static_cast<HBRUSH>(GetStockObject(DC_BRUSH));
}

} // namespace

// An empty window still gets a bitmap of 1 by 1, since Windows makes none without a size.
Canvas::Canvas(Rect area)
    : area_{0, 0, std::max(area.width, 1), std::max(area.height, 1)},
      context_{CreateCompatibleDC(nullptr)}
{
    // The negative height orders the rows from the top down, as Pixels promises.
    const BITMAPINFO info{.bmiHeader = {
                              .biSize = sizeof(BITMAPINFOHEADER),
                              .biWidth = area_.width,
                              .biHeight = -area_.height,
                              .biPlanes = 1,
                              .biBitCount = 32,
                          }};
    bitmap_ = CreateDIBSection(context_, &info, DIB_RGB_COLORS, &pixels_, nullptr, 0);
    SelectObject(context_, bitmap_);
    SelectObject(context_, GetStockObject(DC_PEN));
    SelectObject(context_, GetStockObject(DEFAULT_GUI_FONT));
    SetBkMode(context_, TRANSPARENT);
}

Canvas::~Canvas()
{
    // The context goes first, because a bitmap cannot be deleted while it is selected into one.
    DeleteDC(context_);
    DeleteObject(bitmap_);
}

void Canvas::Fill(Rect rect, COLORREF color)
{
    const RECT edges = ToWin32(rect);
    FillRect(context_, &edges, BrushOf(context_, color));
}

void Canvas::Frame(Rect rect, COLORREF color)
{
    const RECT edges = ToWin32(rect);
    FrameRect(context_, &edges, BrushOf(context_, color));
}

void Canvas::Curve(std::span<const POINT> points, COLORREF color)
{
    SetDCPenColor(context_, color);
    Polyline(context_, points.data(), static_cast<int>(points.size()));
}

void Canvas::Text(Rect rect, std::string_view text, COLORREF color, UINT align)
{
    RECT edges = ToWin32(rect);
    SetTextColor(context_, color);
    // DT_NOPREFIX keeps an ampersand in a name from turning into an underline.
    DrawTextW(context_, ToWide(text).c_str(), -1, &edges,
              align | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
}

void Canvas::CopyTo(HDC target) const
{
    BitBlt(target, 0, 0, area_.width, area_.height, context_, 0, 0, SRCCOPY);
}

void Canvas::CopyFrom(HDC source)
{
    BitBlt(context_, 0, 0, area_.width, area_.height, source, 0, 0, SRCCOPY);
}

std::span<const std::uint32_t> Canvas::Pixels() const
{
    // GDI may hold back drawing calls in a batch, and reading the memory directly would miss them.
    GdiFlush();
    return {static_cast<const std::uint32_t*>(pixels_),
            static_cast<std::size_t>(area_.width) * area_.height};
}

} // namespace standin
