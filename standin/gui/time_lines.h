#pragma once

#include "gui/canvas.h"

#include <vector>

namespace standin {

class Host;

/// A beat of the active project, at its place in the arrange view and the ruler.
struct BeatLine {
    int x = 0;

    /// From 0.
    int measure = 0;
    bool beginsMeasure = false;
};

/// The beats in view; only measures, or only some of them, where more would crowd.
[[nodiscard]] std::vector<BeatLine> VisibleBeatLines(Host& host, int width);

/// The edit cursor, and the play cursor unless stopped.
void PaintCursors(Host& host, Canvas& canvas);

} // namespace standin
