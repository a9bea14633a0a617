#include "project/geometry/time_axis.h"

#include "base/numbers.h"
#include "core/host/host_windows.h"
#include "platform/reaper/functions.h"
#include "platform/win32/window_geometry.h"
#include "project/geometry/screen_points.h"

#include <cmath>

namespace orvik {
namespace {

/// Columns of the screen. To the host, two zeros mean the whole arrange view.
struct ScreenColumns {
    int left = 0;
    int right = 0;
};

RECT GetArrangeRect()
{
    return WndGetWindowRect(GetArrangeWindow()).value_or(RECT{});
}

ScreenColumns WithoutScrollBar(const RECT& window)
{
    return {window.left, window.right - kArrangeScrollBarWidth};
}

/// An empty range when the host does not answer.
TimeRange ReadRange(ReaProject* project, ScreenColumns columns)
{
    TimeRange range;
    reaper::GetSet_ArrangeView2(project, false, columns.left, columns.right, &range.start,
                                &range.end);
    return range;
}

bool IsEmpty(TimeRange range)
{
    return range.end <= range.start;
}

} // namespace

TimeAxis::TimeAxis() : m_view{ReadRange(nullptr, {})}, m_pixelsPerSecond{reaper::GetHZoomLevel()}
{
    const RECT window = GetArrangeRect();
    m_windowWidth = Width(window);
    m_timeAtLeftEdge = ReadRange(nullptr, WithoutScrollBar(window)).start;
}

int TimeAxis::ToX(double time) const
{
    // Far enough from the limits of an int that callers can add and subtract columns.
    constexpr double kFarthest = 1e9;
    const double x = m_windowWidth * (time - m_view.start) / (m_view.end - m_view.start);
    return TruncToInt(std::clamp(std::floor(x), -kFarthest, kFarthest));
}

double TimeAxis::ToTime(int x) const
{
    return x / m_pixelsPerSecond + m_timeAtLeftEdge;
}

int TimeToArrangeX(double time)
{
    return TimeAxis{}.ToX(time);
}

double ArrangeXToTime(int x)
{
    return TimeAxis{}.ToTime(x);
}

int TimeToViewOffsetX(double time)
{
    const double pixelsPerSecond = reaper::GetHZoomLevel();
    return TruncToInt(RoundAwayFromZero(pixelsPerSecond * time) -
                      RoundAwayFromZero(pixelsPerSecond * ReadRange(nullptr, {}).start));
}

int DurationToPixels(double seconds)
{
    return RoundToInt(reaper::GetHZoomLevel() * seconds);
}

// Older hosts do not know the two zeros, and have to be told the window's columns.

TimeRange GetArrangeViewRange(ReaProject* project)
{
    const TimeRange whole = ReadRange(project, {});
    return IsEmpty(whole) ? ReadRange(project, WithoutScrollBar(GetArrangeRect())) : whole;
}

void SetArrangeViewRange(TimeRange range, ReaProject* project)
{
    const ScreenColumns columns =
        IsEmpty(ReadRange(project, {})) ? WithoutScrollBar(GetArrangeRect()) : ScreenColumns{};
    reaper::GetSet_ArrangeView2(project, true, columns.left, columns.right, &range.start,
                                &range.end);
}

} // namespace orvik
