#pragma once

// Maps of 0..1 onto 0..1, for fades and dynamics shapes. A curvature or tension of 0 is a line.

namespace orvik {

double ExpCurve(double x, double curvature);

/// `ExpCurve` mirrored about the centre.
double SymmetricExpCurve(double x, double curvature);

/// An S-curve; `tension` runs from -10 to 10.
double TunableSigmoid(double x, double tension);

double ExpSigmoidCurve(double x, double tension, double curvature);
double DefaultExpSigmoidCurve(double x);

} // namespace orvik
