/*
 * Evaluates a curve by finding the segment around a position and bending the fraction travelled
 * along it.
 */
#include "ui/drawn/breakpoint_envelope.h"

#include <algorithm>
#include <cmath>

namespace orvik {

double ApplyTensionShape(double t, int shape, double tension)
{
    if (shape != kShapeCurved)
        return t;
    // Tension 0.25 gives exponent 3.5, so t = 0.5 becomes about 0.09; 0.75 mirrors that to about
    // 0.91.
    if (tension < 0.5)
        return std::pow(t, 6.0 - 10.0 * tension);
    return 1.0 - std::pow(1.0 - t, (tension - 0.5) * 10.0 + 1.0);
}

void breakpoint_envelope::SortNodes()
{
    std::ranges::stable_sort(nodes, {}, &EnvelopeNode::x);
}

double breakpoint_envelope::GetInterpolatedNodeValue(double position) const
{
    constexpr double kNarrowestSegment = 0.0001;
    if (nodes.empty())
        return 0.0;
    if (position <= nodes.front().x)
        return nodes.front().y;
    if (position >= nodes.back().x)
        return nodes.back().y;
    // Needs sorted nodes. The returns above leave a node on either side, so `right` is neither the
    // first nor the end.
    const auto right = std::ranges::lower_bound(nodes, position, {}, &EnvelopeNode::x);
    const EnvelopeNode& left = *std::prev(right);
    const double fraction = (position - left.x) / std::max(right->x - left.x, kNarrowestSegment);
    return left.y + (right->y - left.y) * ApplyTensionShape(fraction, left.shape, left.p1);
}

} // namespace orvik
