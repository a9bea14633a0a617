#pragma once

#include "core/host/config_variables.h"

// The grid options of the active project that the host has no functions for.

namespace orvik {

/// Bits of the variable "projshowgrid".
bool IsProjShowGridBit13Set();
bool IsProjShowGridBit18Set();
bool IsProjShowGridBit19Set();

/// True when the grid's spacing follows the zoom, false when it is fixed.
bool IsProjectGridSmart();
void ToggleProjectGridSmart();

/// The project grid in whole notes.
double GetProjectGridDivision();

/// While the result lives, snapping is on and its spacing follows the zoom.
ScopedConfigBits SnapToVisibleGrid();

/// The least distance between grid lines.
void SetProjGridMin(int pixels);

/// The distance between the places that snapping goes to.
void SetProjGridDivSnap(double wholeNotes);

} // namespace orvik
