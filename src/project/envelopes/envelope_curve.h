#pragma once

#include "project/envelopes/envelope_point.h"
#include "project/envelopes/envelope_scale.h"

#include <span>

// The curve through an envelope's points, worked out as the host does it.

namespace orvik {

struct CurvePoint {
    double time = 0.0;
    double value = 0.0;
};

/// `points` are in the order of their times. With a fader layout the curve runs through the lane's
/// positions instead of the values. `limits` bound the handles of a Bézier segment.
double EvaluateCurve(std::span<const EnvelopePointRecord> points, double time,
                     const EnvelopeScale& scale, const ValueRange& limits);

struct SegmentSplit {
    CurvePoint left;
    CurvePoint right;
};

/// Goes from `at`, parallel to the segment, by `fraction` of the time to each of the segment's
/// ends.
SegmentSplit SplitSegmentAt(CurvePoint from, CurvePoint to, CurvePoint at, double fraction);

} // namespace orvik
