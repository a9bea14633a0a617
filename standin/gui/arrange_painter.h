#pragma once

#include "gui/canvas.h"

namespace standin {

class Host;

/// Paints the active project's tracks, items and envelopes where the layout puts them.
void PaintArrange(Host& host, Canvas& canvas);

} // namespace standin
