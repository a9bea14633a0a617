/*
 * Shapes values by exponentials and a rational S-curve; the combined curve bends first and applies
 * the sigmoid to the result.
 */
#include "base/curves.h"

#include <algorithm>
#include <cmath>

namespace orvik {

double ExpCurve(double x, double curvature)
{
    // Zero curvature would give 0 / 0.
    return curvature == 0.0 ? x : std::expm1(-curvature * x) / std::expm1(-curvature);
}

double SymmetricExpCurve(double x, double curvature)
{
    if (curvature == 0.0)
        return x;
    const double fromCentre = 2.0 * x - 1.0;
    return 0.5 + std::copysign(0.5, fromCentre) * ExpCurve(std::abs(fromCentre), curvature);
}

double TunableSigmoid(double x, double tension)
{
    // A full -1 would make the divisor zero at the centre, and a full 1 at the ends.
    const double t = std::clamp(-tension / 10.0, -0.99, 0.99);
    const double u = 2.0 * x - 1.0;
    return ((u - t * u) / (t - 2.0 * std::abs(u) * t + 1.0) + 1.0) * 0.5;
}

double ExpSigmoidCurve(double x, double tension, double curvature)
{
    return TunableSigmoid(ExpCurve(x, curvature), tension);
}

double DefaultExpSigmoidCurve(double x)
{
    return ExpSigmoidCurve(x, 7.3, 2.4);
}

} // namespace orvik
