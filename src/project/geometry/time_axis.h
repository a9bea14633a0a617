#pragma once

#include "platform/reaper/types.h"
#include "project/geometry/spans.h"

// Between the project's time and the columns of the arrange view's client area.

namespace orvik {

/// The view as it was when this was made: one serves a whole mouse event or paint, and no longer.
///
/// The two directions are not exact inverses. `ToX` spreads the visible range over the window with
/// its scroll bar, `ToTime` goes by the host's zoom.
class TimeAxis {
public:
    TimeAxis();

    int ToX(double time) const;
    double ToTime(int x) const;

    /// The time at the client area's left edge, and the host's zoom.
    double TimeAtLeftEdge() const { return m_timeAtLeftEdge; }
    double PixelsPerSecond() const { return m_pixelsPerSecond; }

private:
    TimeRange m_view;
    int m_windowWidth = 0;
    double m_timeAtLeftEdge = 0.0;
    double m_pixelsPerSecond = 0.0;
};

int TimeToArrangeX(double time);
double ArrangeXToTime(int x);

/// Rounds as the host does when it places an item's edges.
int TimeToViewOffsetX(double time);
int DurationToPixels(double seconds);

TimeRange GetArrangeViewRange(ReaProject* project = nullptr);
void SetArrangeViewRange(TimeRange range, ReaProject* project = nullptr);

} // namespace orvik
