#pragma once

namespace orvik {

struct SnapTarget {
    double time = 0.0;
    int distancePixels = 0;
};

/// The nearest of the grid and the edges of the items near the pointer. An edge wins a tie.
SnapTarget DistanceToSnapTarget(double time);

/// Snaps to the grid even while the user has snapping off.
double SnapToGridPlain(double time);
int PixelsToGridSnap(double time);

/// The column of the screen that a column snaps to.
int SnappedArrangeX(double screenX);

} // namespace orvik
