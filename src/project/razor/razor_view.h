#pragma once

#include "platform/gfx/canvas.h"
#include "project/geometry/time_axis.h"
#include "project/razor/razor_paint_cache.h"

// Razor areas in the arrange view. Canvases cover its client area.

namespace orvik {

/// Asks the host, not the cache. An area's edges count as inside.
bool IsMouseOverRazorArea();

/// Outlines an area on a track's own lane. One on an envelope lane is not drawn, but counts as
/// painted. False, with nothing drawn, unless God Mode is on.
bool PaintRazorArea(gfx::Canvas& canvas, const RazorPaintArea& area, const TimeAxis& axis = {});

/// Paints all of `g_RazorPaintCache`.
void PaintRazorAreas(gfx::Canvas& canvas);

} // namespace orvik
