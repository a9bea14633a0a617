/*
 * Works out where measures and beats fall by sending them through the project's tempo map and then
 * the layout, and paints the cursors through the same layout.
 */
#include "gui/time_lines.h"

#include "gui/palette.h"
#include "model/host.h"

#include <algorithm>

namespace standin {
namespace {

constexpr int kLeastBeatSpacing = 12;
constexpr int kLeastMeasureSpacing = 40;

} // namespace

std::vector<BeatLine> VisibleBeatLines(Host& host, int width)
{
    const Layout& layout = host.layout;
    const TempoMap& tempo = host.ActiveProject().tempo;
    const auto xOf = [&](int measure, int beat) {
        return layout.XOf(tempo.MeasureToTime(measure, beat));
    };
    const auto measureAt = [&](int x) { return tempo.PositionAt(layout.TimeAt(x)).measure; };

    const int first = measureAt(0);
    const int last = measureAt(width);
    // Leaves about 40 pixels a measure. At width 800 there is room for 20, so measures 0 to 50
    // give 1 + 50 / 20 = 3, every third one. The maximum avoids dividing by 0 in a narrow view.
    const int stride = 1 + (last - first) / std::max(width / kLeastMeasureSpacing, 1);

    std::vector<BeatLine> lines;
    // Starts at a multiple of the stride, so scrolling does not change which measures are drawn:
    // from 7 with stride 3 it starts at 6.
    for (int measure = first - first % stride; measure <= last; measure += stride) {
        lines.push_back({xOf(measure, 0), measure, true});
        if (stride > 1 || xOf(measure, 1) - xOf(measure, 0) < kLeastBeatSpacing)
            continue;
        // Ends at the next measure or the right edge, whichever is nearer.
        for (int beat = 1; xOf(measure, beat) < std::min(xOf(measure + 1, 0), width); ++beat)
            lines.push_back({xOf(measure, beat), measure, false});
    }
    return lines;
}

void PaintCursors(Host& host, Canvas& canvas)
{
    const int height = canvas.Area().height;
    canvas.Fill({host.layout.XOf(host.ActiveProject().editCursor), 0, 1, height},
                palette::kEditCursor);
    if (!host.transport.IsStopped())
        canvas.Fill({host.layout.XOf(host.transport.Position()), 0, 1, height},
                    palette::kPlayCursor);
}

} // namespace standin
