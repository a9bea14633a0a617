/*
 * Works out the value of an envelope at a time by finding the two points around it and following
 * the shape that the earlier one carries. The segment is first turned into plain curve points, in
 * lane positions for a fader layout, and the result is turned back at the end. Linear and power
 * shapes need only the share of the segment that has passed. A Bézier is built from the
 * neighbouring points and the tension, then searched for the time. Splitting a segment is separate
 * and uses only its slope.
 */
#include "project/envelopes/envelope_curve.h"

#include "base/numbers.h"

#include <algorithm>
#include <cmath>

namespace orvik {
namespace {

/// A segment with the points around it. One that is missing is the segment's own end.
struct Segment {
    CurvePoint before;
    CurvePoint from;
    CurvePoint to;
    CurvePoint after;
};

struct Bezier {
    CurvePoint from;
    CurvePoint firstHandle;
    CurvePoint secondHandle;
    CurvePoint to;
};

double Cube(double x)
{
    return x * x * x;
}

double Slope(CurvePoint from, CurvePoint to)
{
    return from.time == to.time ? 0.0 : (to.value - from.value) / (to.time - from.time);
}

CurvePoint Between(CurvePoint from, CurvePoint to, double share)
{
    return {std::lerp(from.time, to.time, share), std::lerp(from.value, to.value, share)};
}

// Each handle starts a quarter of the segment's length from its end, on a slope taken across that
// end's neighbours. From (0, 0) to (4, 4) with no other points, they are (1, 1) and (3, 3), a
// straight line.
Bezier MakeBezier(const Segment& segment, double tension, const ValueRange& limits)
{
    const CurvePoint from = segment.from;
    const CurvePoint to = segment.to;

    // Tension pulls both handles toward one of the two corners that the segment does not touch.
    const CurvePoint corner =
        tension > 0.0 ? CurvePoint{to.time, from.value} : CurvePoint{from.time, to.value};
    const auto pulled = [&](CurvePoint handle) {
        handle = Between(handle, corner, std::abs(tension));
        // Handle times must stay within the segment: the curve then never turns back in time,
        // which the halving in `ValueOn` relies on.
        return CurvePoint{ClampToRange(handle.time, from.time, to.time),
                          ClampToRange(handle.value, limits.min, limits.max)};
    };

    const double quarter = (to.time - from.time) / 4.0;
    return {from, pulled({from.time + quarter, from.value + Slope(segment.before, to) * quarter}),
            pulled({to.time - quarter, to.value - Slope(from, segment.after) * quarter}), to};
}

CurvePoint PointOn(const Bezier& curve, double parameter)
{
    const CurvePoint first = Between(curve.from, curve.firstHandle, parameter);
    const CurvePoint middle = Between(curve.firstHandle, curve.secondHandle, parameter);
    const CurvePoint last = Between(curve.secondHandle, curve.to, parameter);
    return Between(Between(first, middle, parameter), Between(middle, last, parameter), parameter);
}

// Time does not follow the parameter evenly, so the parameter is searched for. Eight halvings
// leave a bracket 1/256 wide, and a straight line across it gives the value.
double ValueOn(const Bezier& curve, double time)
{
    constexpr int kHalvings = 8;
    double low = 0.0;
    double high = 1.0;
    for (int halving = 0; halving < kHalvings; ++halving) {
        const double middle = (low + high) / 2.0;
        (PointOn(curve, middle).time <= time ? low : high) = middle;
    }
    const CurvePoint left = PointOn(curve, low);
    return left.value + Slope(left, PointOn(curve, high)) * (time - left.time);
}

double ValueOn(const Segment& segment, const EnvelopePointRecord& start, double time,
               const ValueRange& limits)
{
    // `EvaluateCurve` passes only times strictly between the two points, so the divisor is above
    // zero. Halfway along, a fast start has risen by 0.875 and a fast end by 0.125.
    const double x = (time - segment.from.time) / (segment.to.time - segment.from.time);
    const auto risenBy = [&](double share) {
        return Between(segment.from, segment.to, share).value;
    };
    switch (start.shape) {
    case PointShape::Linear: return risenBy(x);
    case PointShape::Square: return segment.from.value;
    case PointShape::SlowStartEnd: return risenBy(x * x * (3.0 - 2.0 * x));
    case PointShape::FastStart: return risenBy(1.0 - Cube(1.0 - x));
    case PointShape::FastEnd: return risenBy(Cube(x));
    case PointShape::Bezier: return ValueOn(MakeBezier(segment, start.tension, limits), time);
    }
    return 0.0;
}

} // namespace

double EvaluateCurve(std::span<const EnvelopePointRecord> points, double time,
                     const EnvelopeScale& scale, const ValueRange& limits)
{
    if (points.empty())
        return scale.range.centre;
    // This also ensures that the search below finds a point before `next`.
    if (time <= points.front().time)
        return points.front().value;

    // Of points that share a time the last one counts: with times 1, 2, 2, 3 and a time of 2,
    // `start` is the second 2.
    const auto next = std::ranges::upper_bound(points, time, {}, &EnvelopePointRecord::time);
    const auto start = next - 1;
    if (next == points.end() || start->time == time)
        return start->value;

    const bool inLaneSpace = scale.layout == EnvelopeScale::Layout::Fader;
    const auto toCurve = [&](auto point) {
        return CurvePoint{point->time,
                          inLaneSpace ? scale.ToNormalized(point->value) : point->value};
    };
    const Segment segment{.before = toCurve(start == points.begin() ? start : start - 1),
                          .from = toCurve(start),
                          .to = toCurve(next),
                          .after = toCurve(next + 1 == points.end() ? next : next + 1)};
    const double value = ValueOn(segment, *start, time, limits);
    return inLaneSpace ? scale.ToValue(value) : value;
}

// The offset in time is signed, so one formula serves both sides. From (0, 0) to (4, 8), at (1, 5)
// with a fraction of 0.5, the results are (0.5, 4) and (2.5, 8).
SegmentSplit SplitSegmentAt(CurvePoint from, CurvePoint to, CurvePoint at, double fraction)
{
    const auto toward = [&](CurvePoint end) {
        const double seconds = (end.time - at.time) * fraction;
        return CurvePoint{at.time + seconds, at.value + Slope(from, to) * seconds};
    };
    return {.left = toward(from), .right = toward(to)};
}

} // namespace orvik
