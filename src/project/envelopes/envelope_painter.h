#pragma once

#include "platform/gfx/canvas.h"
#include "project/envelopes/envelope_model.h"
#include "project/geometry/time_axis.h"

#include <windows.h>

namespace orvik {

/// Draws the host's envelope where the host draws it in the arrange view. It works out the view,
/// the lane and the value range once, and so is good for one paint. Times are the project's.
class EnvelopePainter {
public:
    EnvelopePainter(const EnvelopeModel& model, gfx::Canvas& canvas, const gfx::Paint& paint);

    /// Follows the host's evaluation column by column.
    void DrawCurve(TimeRange range);

    /// The envelope over `range`, with a square on each of `points`. False when there are none.
    bool DrawPiece(TimeRange range, PointRange points);

private:
    double ToY(double value) const;
    gfx::Point ToPixel(const EnvelopePointRecord& point) const;
    EnvelopePointRecord EvaluateAt(double time) const;

    void DrawSegment(const EnvelopePointRecord& from, const EnvelopePointRecord& to);
    void DrawThickLine(gfx::Point from, gfx::Point to);
    void DrawSquare(gfx::Point centre);

    gfx::Canvas& m_canvas;
    gfx::Paint m_paint;
    HostPoints m_points;
    EnvelopeScale m_scale;
    VerticalSpan m_lane;
    TimeAxis m_axis;
    /// How many columns a curve leaves free at each end.
    int m_curveInset;
};

/// In the arrange view's client coordinates. `time` counts from the model's item position.
POINT EnvelopePointToArrangeXY(const EnvelopeModel& model, double time, double value);

} // namespace orvik
