/*
 * Computes a value between two neighbouring envelope points from the segment's shape. The simple
 * shapes map the elapsed fraction to a progress between the two values, while a Bezier segment
 * also uses the points on either side and the tension.
 */
#include "model/project/envelope_curve.h"

#include "model/project/envelope.h"

#include <algorithm>
#include <cmath>

namespace standin {
namespace {

double Cubic(double a, double b, double c, double d, double t)
{
    const double s = 1 - t;
    return s * s * s * a + 3 * s * s * t * b + 3 * s * t * t * c + t * t * t * d;
}

double Slope(CurveNode from, CurveNode to)
{
    return to.time > from.time ? (to.value - from.value) / (to.time - from.time) : 0;
}

/// Tension pulls a handle towards a corner of the segment's box.
CurveNode WithTension(CurveNode handle, const CurveSegment& segment)
{
    // Positive tension draws both handles towards the end time and start value, so the change
    // comes late; negative draws them to the opposite corner. At a strength of 1 or more they sit
    // on the corner.
    const bool late = segment.tension > 0;
    const double pull = std::min(std::abs(segment.tension), 1.0);
    return {std::lerp(handle.time, late ? segment.end.time : segment.start.time, pull),
            std::lerp(handle.value, late ? segment.start.value : segment.end.value, pull)};
}

double BezierValue(const CurveSegment& segment, double time)
{
    constexpr int kHalvings = 40;
    const CurveNode start = segment.start;
    const CurveNode end = segment.end;
    // A segment from 4 to 8 seconds has its handles at 5 and 7 before tension moves them.
    const double reach = (end.time - start.time) / 4;
    const CurveNode first = WithTension(
        {start.time + reach, start.value + Slope(segment.before, end) * reach}, segment);
    const CurveNode second =
        WithTension({end.time - reach, end.value - Slope(start, segment.after) * reach}, segment);

    // The curve gives time and value for a parameter, not value for time. Handle times stay inside
    // the segment, so time rises with the parameter and halving finds it, to about 1e-12.
    double low = 0;
    double high = 1;
    for (int i = 0; i < kHalvings; ++i) {
        const double middle = (low + high) / 2;
        if (Cubic(start.time, first.time, second.time, end.time, middle) < time)
            low = middle;
        else
            high = middle;
    }
    return Cubic(start.value, first.value, second.value, end.value, low);
}

double Progress(int shape, double x)
{
    switch (shape) {
    case point_shape::kSquare: return 0;
    case point_shape::kSlowStartEnd: return x * x * (3 - 2 * x);
    case point_shape::kFastStart: return 1 - (1 - x) * (1 - x) * (1 - x);
    case point_shape::kFastEnd: return x * x * x;
    default: return x;
    }
}

} // namespace

double CurveValue(const CurveSegment& segment, double time)
{
    const double length = segment.end.time - segment.start.time;
    // Two points at one time form a jump: the later value is taken, and the division below never
    // sees zero.
    if (length <= 0)
        return segment.end.value;
    if (segment.shape == point_shape::kBezier)
        return BezierValue(segment, time);
    return std::lerp(segment.start.value, segment.end.value,
                     Progress(segment.shape, (time - segment.start.time) / length));
}

} // namespace standin
