/*
 * Moves a time to the nearest grid line. `SnapTime` gets a spacing from `SnapSpacing`, measures
 * the time in quarter notes from the start of its measure, rounds there and converts back through
 * the tempo map. Working in quarters keeps the lines even when the tempo changes.
 */
#include "model/grid.h"

#include "model/project_tabs.h"

#include <algorithm>
#include <cmath>

namespace standin {
namespace {

constexpr double kSecondsPerMinute = 60.0;

/// In quarter notes; 0 when there is nothing to snap to.
double SnapSpacing(ProjectTab& tab, double seconds)
{
    ConfigBlock& settings = tab.settings;
    const int options = settings.Get("projshowgrid");
    // This bit selects the spacing here and the least pixel distance below, so the two come from
    // the same pair of settings.
    const bool hasOwnSpacing = (options & kSnapIgnoresGridBit) != 0;
    double quarters = settings.Get<double>(hasOwnSpacing ? "projgriddivsnap" : "projgriddiv");
    // `isnormal` rejects zero, NaN and infinity. A zero would otherwise keep the loop below
    // running forever, as doubling never changes it.
    if ((options & kSnapOffBit) != 0 || !std::isnormal(quarters) || quarters < 0)
        return 0.0;

    const int leastPixels = settings.Get(hasOwnSpacing ? "projgridsnapmin" : "projgridmin");
    const double pixelsPerQuarter =
        tab.view.pixelsPerSecond * kSecondsPerMinute / tab.project.tempo.BpmAt(seconds);
    // At 10 pixels per second and 120 BPM a quarter is 5 pixels wide; with a least distance of 8,
    // a spacing of 1 becomes 2, or 10 pixels. The first test ends the loop for a zoom of zero.
    while (pixelsPerQuarter > 0 && quarters * pixelsPerQuarter < leastPixels)
        quarters *= 2;
    return quarters;
}

double NearestMultiple(double value, double step)
{
    return std::round(value / step) * step;
}

} // namespace

double SnapTime(ProjectTab& tab, double seconds)
{
    const double spacing = std::isfinite(seconds) ? SnapSpacing(tab, seconds) : 0.0;
    if (spacing == 0.0)
        return seconds;

    const TempoMap& tempo = tab.project.tempo;
    const int measure = tempo.PositionAt(seconds).measure;
    const double start = tempo.TimeToQuarters(tempo.MeasureToTime(measure));
    const double length = tempo.TimeToQuarters(tempo.MeasureToTime(measure + 1)) - start;
    const double offset = tempo.TimeToQuarters(seconds) - start;

    // Lines wider than a measure fall on measure starts. With spacing 8 and length 4 the step is 2
    // measures: measure 3, offset 1 gives 3.25, which rounds to 4.
    if (spacing > length) {
        const double nearest =
            NearestMultiple(measure + offset / length, std::round(spacing / length));
        return tempo.MeasureToTime(static_cast<int>(nearest));
    }
    const double line = NearestMultiple(offset, spacing);
    // The next measure's start is a line too, even off the spacing. With length 3.5, spacing 1 and
    // offset 3.3, the line at 3 is 0.3 away but the measure's end only 0.2, so the end wins.
    const bool nextMeasureIsNearer = length - offset < std::abs(line - offset);
    return tempo.QuartersToTime(start + (nextMeasureIsNearer ? length : line));
}

} // namespace standin
