/*
 * Converts between beats and seconds along the tempo curve of a set. The constructor walks the
 * points once and gives each a mark with its time and the slope of the ramp that begins there.
 * Both lookups then search those marks for the last one at or before the position and work out
 * only the rest from it, so the points must come sorted.
 */
#include "live_import/live_clock.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace orvik::live {
namespace {

constexpr double kSecondsPerMinute = 60.0;
constexpr double kNewProjectBpm = 120.0;

/// Ramps whose tempo moves less than this over a beat play as steady ones, whose arithmetic does
/// not lose its digits.
constexpr double kSteadyBpmPerBeat = 1e-12;

double SecondsOver(double beats, double bpm, double bpmPerBeat)
{
    // A slope of 0 would divide by zero below. From 120 bpm at -15 bpm per beat, 4 beats take 60 /
    // -15 * ln(0.5) = 2.77 s.
    if (bpmPerBeat == 0.0)
        return beats * kSecondsPerMinute / bpm;
    return kSecondsPerMinute / bpmPerBeat * std::log1p(bpmPerBeat * beats / bpm);
}

double BeatsOver(double seconds, double bpm, double bpmPerBeat)
{
    if (bpmPerBeat == 0.0)
        return seconds * bpm / kSecondsPerMinute;
    return bpm / bpmPerBeat * std::expm1(bpmPerBeat * seconds / kSecondsPerMinute);
}

} // namespace

LiveClock::LiveClock(std::span<const TempoPoint> points)
{
    m_marks.reserve(std::max<std::size_t>(points.size(), 1));
    // The lookups read the first mark without a check, so there must be at least one.
    if (points.empty())
        m_marks.push_back({.point = {0.0, kNewProjectBpm}});
    for (std::size_t i = 0; i < points.size(); ++i) {
        Mark mark{.point = points[i]};
        if (i > 0) {
            const Mark& last = m_marks.back();
            mark.seconds = last.seconds + SecondsOver(mark.point.beat - last.point.beat,
                                                      last.point.bpm, last.bpmPerBeat);
        }
        // The last point and a step both get 0 beats here, and so a slope of 0.
        const double beats = i + 1 < points.size() ? points[i + 1].beat - points[i].beat : 0.0;
        const double slope = beats > 0.0 ? (points[i + 1].bpm - points[i].bpm) / beats : 0.0;
        mark.bpmPerBeat = std::abs(slope) > kSteadyBpmPerBeat ? slope : 0.0;
        m_marks.push_back(mark);
    }
}

double LiveClock::SecondsAt(double beat) const
{
    // Of marks that share a beat this picks the last, so a step already counts at its own beat.
    const auto next = std::ranges::upper_bound(m_marks, beat, {},
                                               [](const Mark& mark) { return mark.point.beat; });
    if (next == m_marks.begin())
        return (beat - next->point.beat) * kSecondsPerMinute / next->point.bpm + next->seconds;
    const Mark& mark = *std::prev(next);
    return mark.seconds + SecondsOver(beat - mark.point.beat, mark.point.bpm, mark.bpmPerBeat);
}

double LiveClock::BeatAt(double seconds) const
{
    const auto next = std::ranges::upper_bound(m_marks, seconds, {}, &Mark::seconds);
    if (next == m_marks.begin())
        return next->point.beat + (seconds - next->seconds) * next->point.bpm / kSecondsPerMinute;
    const Mark& mark = *std::prev(next);
    return mark.point.beat + BeatsOver(seconds - mark.seconds, mark.point.bpm, mark.bpmPerBeat);
}

} // namespace orvik::live
