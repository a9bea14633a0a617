/*
 * Shows a range within 0 to 1 as a bar in a trough and lets the mouse move either end or the whole
 * bar. Moves without a button store the part under the pointer, and a drag then acts on that
 * stored part without testing again. Only a drag reports the range to listeners; setting it
 * through the properties just repaints.
 */
#include "ui/drawn/zoom_scroll_bar.h"

#include <algorithm>

namespace orvik {
namespace {

constexpr int kHandleReach = 5;
constexpr int kHandleWidth = 10;
constexpr double kNarrowestRange = 0.01;
constexpr gfx::Color kTrough = 0xFF646464;
constexpr gfx::Color kRange = 0xFFC8C8C8;
constexpr gfx::Color kHoveredRange = 0xFFDCDCDC;
constexpr gfx::Color kHandle = 0xFFFFFFFF;

} // namespace

double ZoomScrollBar::GetFloatProperty(int which) const
{
    switch (which) {
    case 0: return m_rangeStart;
    case 1: return m_rangeEnd;
    default: return 0.0;
    }
}

void ZoomScrollBar::SetFloatProperty(int which, double value)
{
    if (which == 0)
        m_rangeStart = std::clamp(value, 0.0, 1.0);
    else if (which == 1)
        m_rangeEnd = std::clamp(value, 0.0, 1.0);
    // A start of 0.9 set against an end of 0.4 gives the range 0.4 to 0.9.
    if (m_rangeStart > m_rangeEnd)
        std::swap(m_rangeStart, m_rangeEnd);
    Repaint();
}

ZoomScrollBar::Part ZoomScrollBar::HitTest(int x) const
{
    const int width = GetWidth();
    const int start = static_cast<int>(width * m_rangeStart);
    const int end = static_cast<int>(width * m_rangeEnd);
    // With a width of 200 and a range of 0.25 to 0.75, 45 to 55 is the start handle, 145 to 155
    // the end handle and 56 to 144 the bar. Where the handles overlap, the start wins.
    if (x >= start - kHandleReach && x <= start + kHandleReach)
        return kStartHandle;
    if (x >= end - kHandleReach && x <= end + kHandleReach)
        return kEndHandle;
    if (x >= start + kHandleReach && x <= end - kHandleReach)
        return kBar;
    return kNoPart;
}

void ZoomScrollBar::MousePressed(const MouseEvent& event)
{
    m_mouseDown = true;
    m_lastX = event.x;
}

void ZoomScrollBar::MouseMoved(const MouseEvent& event)
{
    if (m_mouseDown) {
        Drag(event.x);
        return;
    }
    const Part part = HitTest(event.x);
    if (std::exchange(m_hoverPart, part) != part)
        Repaint();
}

void ZoomScrollBar::Drag(int x)
{
    const double width = GetWidth();
    switch (m_hoverPart) {
    case kStartHandle:
        m_rangeStart = std::max(std::min(x / width, m_rangeEnd - kNarrowestRange), 0.0);
        Repaint();
        break;
    case kEndHandle:
        m_rangeEnd = std::max(std::min(x / width, 1.0), m_rangeStart + kNarrowestRange);
        Repaint();
        break;
    case kBar: {
        const double length = m_rangeEnd - m_rangeStart;
        const double moved = (x - m_lastX) / width;
        const double oldEnd = m_rangeEnd;
        // Both ends are clamped so that the length survives: 0.2 to 0.5 moved by 0.6 stops at 0.7
        // to 1.
        m_rangeStart = std::max(std::min(m_rangeStart + moved, 1.0 - length), 0.0);
        m_rangeEnd = std::max(std::min(oldEnd + moved, m_rangeStart + length), length);
        // Updated even when the bar has been stopped, so it turns back as soon as the pointer
        // does.
        m_lastX = x;
        Repaint();
        break;
    }
    case kNoPart: break;
    }
    CallIfSet(onRangeChanged, m_rangeStart, m_rangeEnd);
    Notify(GenericNotifications::RangeChanged);
}

void ZoomScrollBar::MouseLeft()
{
    // A drag that leaves the control must keep hold of its part.
    if (m_mouseDown)
        return;
    m_hoverPart = kNoPart;
    Repaint();
}

void ZoomScrollBar::CheckHover()
{
    if (!IsMouseOver() && m_hoverPart != kNoPart) {
        m_hoverPart = kNoPart;
        Repaint();
    }
}

void ZoomScrollBar::Paint(gfx::Bitmap& bitmap)
{
    const int width = bitmap.Width();
    const int height = bitmap.Height();
    const int start = static_cast<int>(width * m_rangeStart);
    const int end = static_cast<int>(width * m_rangeEnd);
    gfx::Canvas canvas = bitmap.GetCanvas();
    canvas.Clear(kTrough);
    const auto fill = [&](int x, int w, gfx::Color colour) {
        canvas.FillRect({x, 0, w, height}, {.color = colour, .antialias = false});
    };
    fill(start, end - start, m_hoverPart == kBar ? kHoveredRange : kRange);
    // The handles are drawn inwards from the ends, and only while hovered or dragged.
    if (m_hoverPart == kStartHandle)
        fill(start, kHandleWidth, kHandle);
    else if (m_hoverPart == kEndHandle)
        fill(end - kHandleWidth, kHandleWidth, kHandle);
}

} // namespace orvik
