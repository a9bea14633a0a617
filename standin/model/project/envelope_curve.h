#pragma once

namespace standin {

struct CurveNode {
    double time = 0;
    double value = 0;
};

/// The stretch of an envelope from `start` to `end`. A bezier leans towards the points around it;
/// where there is none, the nearer end stands in.
struct CurveSegment {
    CurveNode before;
    CurveNode start;
    CurveNode end;
    CurveNode after;
    int shape = 0;
    double tension = 0;
};

[[nodiscard]] double CurveValue(const CurveSegment& segment, double time);

} // namespace standin
