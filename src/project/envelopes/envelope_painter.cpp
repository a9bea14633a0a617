/*
 * Draws an envelope's line and its point squares on a canvas, taking time to a column through the
 * time axis and value to a height through the scale and the lane. DrawPiece walks the points of a
 * range and passes each stretch between neighbours to DrawSegment, which draws one straight stroke
 * for a linear shape and otherwise samples the envelope through DrawCurve. Both end in
 * DrawThickLine.
 */
#include "project/envelopes/envelope_painter.h"

#include "base/numbers.h"
#include "project/envelopes/envelope_lane.h"

#include <algorithm>
#include <cmath>

namespace orvik {

// The canvas is kept by reference, so it must outlive the painter.
EnvelopePainter::EnvelopePainter(const EnvelopeModel& model, gfx::Canvas& canvas,
                                 const gfx::Paint& paint)
    : m_canvas{canvas},
      m_paint{paint},
      m_points{model.GetEnvelope()},
      m_scale{GetEnvelopeScale(model.GetEnvelope())},
      m_lane{model.GetLaneScreenRange().lane},
      m_curveInset{model.IsSegmentMode() ? 1 : 0}
{}

void EnvelopePainter::DrawCurve(TimeRange range)
{
    // Each stroke overlaps the next by half, which leaves no gaps in a steep curve.
    constexpr int kStrokeWidth = 2;
    const auto pixelAt = [this](int x) {
        return gfx::Point{static_cast<double>(x), ToY(m_points.Evaluate(m_axis.ToTime(x)))};
    };
    // Zoomed in, a range can be millions of columns wide.
    const auto columnOf = [this](double time) {
        // On a canvas 800 wide the columns are held to -4 to 802, so the loop below stays short
        // and the strokes still run past both edges.
        return std::clamp(m_axis.ToX(time), -2 * kStrokeWidth, m_canvas.Width() + kStrokeWidth);
    };

    // With an inset of 1, a curve over columns 10 to 20 starts its strokes at columns 11 to 18.
    const int end = columnOf(range.end) - m_curveInset;
    for (int x = columnOf(range.start) + m_curveInset; x < end; ++x)
        DrawThickLine(pixelAt(x), pixelAt(x + kStrokeWidth));
}

bool EnvelopePainter::DrawPiece(TimeRange range, PointRange points)
{
    const bool hasPoints = points.first && points.last;
    // Without points, first is the index after the last point at or before the start, and last is
    // one less, so the loop is skipped. With points at 1 s and 5 s and a range of 2 to 4 s, first
    // is 1 and last is 0.
    const int first =
        hasPoints ? *points.first : m_points.FindAtOrBefore(range.start).value_or(-1) + 1;
    const int last = hasPoints ? *points.last : first - 1;

    EnvelopePointRecord previous = EvaluateAt(range.start);
    // EvaluateAt leaves the shape linear. A range that starts inside a curve needs the shape of
    // the point before it, or it would be drawn straight.
    if (const std::optional<EnvelopePointRecord> before = m_points.Read(first - 1))
        previous.shape = before->shape;

    for (int index = first; index <= last; ++index) {
        const std::optional<EnvelopePointRecord> point = m_points.Read(index);
        if (!point)
            break;
        // A first point that lies on the start of the range has no stretch before it to draw.
        if (index > first || point->time > range.start)
            DrawSegment(previous, *point);
        DrawSquare(ToPixel(*point));
        previous = *point;
    }
    if (previous.time < range.end)
        DrawSegment(previous, EvaluateAt(range.end));
    return hasPoints;
}

double EnvelopePainter::ToY(double value) const
{
    // ToNormalized clamps, so a value beyond the shown range is drawn at the lane's edge.
    return LanePositionToY(m_lane, m_scale.ToNormalized(value));
}

gfx::Point EnvelopePainter::ToPixel(const EnvelopePointRecord& point) const
{
    return {static_cast<double>(m_axis.ToX(point.time)), ToY(point.value)};
}

EnvelopePointRecord EnvelopePainter::EvaluateAt(double time) const
{
    return {.time = time, .value = m_points.Evaluate(time)};
}

void EnvelopePainter::DrawSegment(const EnvelopePointRecord& from, const EnvelopePointRecord& to)
{
    if (from.shape == PointShape::Linear)
        DrawThickLine(ToPixel(from), ToPixel(to));
    else
        DrawCurve({from.time, to.time});
}

void EnvelopePainter::DrawThickLine(gfx::Point from, gfx::Point to)
{
    // The second line lies one pixel below a flat stroke and one pixel right of a steep one, so
    // the stroke thickens across its direction. From (0, 0) to (10, 3) it moves down; at exactly
    // 45 degrees it moves right.
    const bool flat = std::abs(to.y - from.y) < std::abs(to.x - from.x);
    const gfx::Point shift = flat ? gfx::Point{0.0, 1.0} : gfx::Point{1.0, 0.0};
    m_canvas.DrawLine(from, to, m_paint);
    m_canvas.DrawLine({from.x + shift.x, from.y + shift.y}, {to.x + shift.x, to.y + shift.y},
                      m_paint);
}

void EnvelopePainter::DrawSquare(gfx::Point centre)
{
    constexpr int kSize = 8;
    m_canvas.FillRect(
        {TruncToInt(centre.x - kSize / 2.0), TruncToInt(centre.y - kSize / 2.0), kSize, kSize},
        m_paint);
}

// Works out the scale again on each call, unlike the painter, which keeps one.
POINT EnvelopePointToArrangeXY(const EnvelopeModel& model, double time, double value)
{
    return {.x = TimeToArrangeX(model.GetItemPosition() + time),
            .y = LanePositionToY(model.GetLaneScreenRange().lane,
                                 EnvelopeValueToNormalized(model.GetEnvelope(), value))};
}

} // namespace orvik
