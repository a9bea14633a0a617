#pragma once

// The adaptive grid keeps the project grid at the finest power-of-two division whose lines lie at
// least `g_GridBaseSpacing` x `g_GridDivision` pixels apart at the current zoom, in the grid type
// `g_GridMode`. Interface thread only.

namespace orvik {

/// The density factor: 0.25, 0.5, 1, 2 or 4. A larger factor gives a coarser grid.
inline double g_GridDivision = 1.0;

/// A `GridType`, or a value of the grid window's own, which counts as straight.
inline int g_GridMode = 0;

/// The action that switches `g_GridMode` between straight and triplet, and shows which is in force.
inline constexpr const char* kTripletGridToggleId = "ORVIK_TRIPLET_GRID_TOGGLE";

/// The list position in the grid window of the adaptive grid's division.
inline int g_GridComboIndex = 0;

/// Set while the adaptive grid has switched snapping off at an extreme zoom.
inline bool g_SnapOffByAutoGrid = false;

/// Set while the grid window has switched snapping off itself: the adaptive grid leaves it off.
inline bool g_SnapOffByGridWindow = false;

/// The spacing divided by the width in pixels of the measure at the edit cursor.
double GridRatioAtCursor(int spacingPixels, double pixelsPerSecond);

/// Sets the project grid for the zoom, factor and type in force; returns the grid it set, or 0.
double ApplyProjectGridType();

/// Applies the grid type and tells whether the resulting grid differs from the last one.
bool EffectiveGridChanged();

/// Brings the grid window's list in step: at once in Fixed spacing and while snapping is off,
/// otherwise through `g_GridComboIndex`.
void UpdateTransportGridCombo();

} // namespace orvik
