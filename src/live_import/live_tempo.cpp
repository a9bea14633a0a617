/*
 * Builds a clock from a set's tempo points and answers in both directions, beats to seconds and
 * seconds to beats. Points are first thinned to the knots that shape the curve, then each knot
 * gets its time from the one before it. Lookups find the knot that begins the stretch and ask
 * `RampsAfter` whether to use the ramp's formula or a steady tempo. The knots must stay sorted by
 * beat and by seconds, as each search is a binary one.
 */
#include "live_import/live_tempo.h"

#include <algorithm>
#include <cmath>

namespace orvik::live {
namespace {

constexpr double kSecondsPerMinute = 60.0;
constexpr double kDefaultBpm = 120.0;

/// Of the points at one beat, the first ends what comes before and the last begins what follows.
std::vector<TempoKnot> KnotsThatMatter(std::span<const TempoPoint> points)
{
    std::vector<TempoKnot> kept;
    for (int first = 0; first < std::ssize(points);) {
        int last = first;
        // Distance is measured from the first of the group, not from the neighbour, so close
        // points cannot chain: of 4.0, 4.0004 and 4.0008, the third begins a new group.
        while (last + 1 < std::ssize(points) &&
               points[last + 1].beat - points[first].beat <= kSamePlace)
            ++last;
        // Points of 120, 90 and 60 bpm at one beat leave 120 and 60; a lone point is kept once.
        if (first != last)
            kept.push_back({.beat = points[first].beat, .bpm = points[first].bpm, .source = first});
        kept.push_back({.beat = points[last].beat, .bpm = points[last].bpm, .source = last});
        first = last + 1;
    }
    return kept;
}

} // namespace

bool AreSameBpm(double a, double b)
{
    constexpr double kSameBpm = 1e-9;
    return std::abs(a - b) <= kSameBpm * std::max(a, b);
}

// The two points must lie at different beats, and their tempi must be above 0. From 60 to 120 bpm
// over 4 beats the slope is 15, so the whole ramp takes 60 / 15 * ln(2) = 2.77 s.
double SecondsIntoRamp(TempoPoint from, TempoPoint to, double beat)
{
    const double bpmPerBeat = (to.bpm - from.bpm) / (to.beat - from.beat);
    if (bpmPerBeat == 0.0)
        return (beat - from.beat) * kSecondsPerMinute / from.bpm;
    return kSecondsPerMinute / bpmPerBeat * std::log1p(bpmPerBeat * (beat - from.beat) / from.bpm);
}

LiveTempo::LiveTempo() : knots_{{.beat = 0.0, .bpm = kDefaultBpm}} {}

LiveTempo::LiveTempo(std::span<const TempoPoint> points) : knots_(KnotsThatMatter(points))
{
    if (knots_.empty())
        knots_.push_back({.beat = 0.0, .bpm = kDefaultBpm});
    // Beat 0 is second 0: a first knot at beat 4 with 120 bpm lies at 2 s.
    knots_.front().seconds = knots_.front().beat * kSecondsPerMinute / knots_.front().bpm;
    for (std::size_t i = 1; i < knots_.size(); ++i) {
        const TempoKnot& from = knots_[i - 1];
        const TempoKnot& to = knots_[i];
        // Goes in order, as each time builds on the one before. `RampsAfter` reads only beats and
        // tempi, so it can be asked while later times are still unset.
        knots_[i].seconds =
            from.seconds + (RampsAfter(i - 1)
                                ? SecondsIntoRamp({from.beat, from.bpm}, {to.beat, to.bpm}, to.beat)
                                : (to.beat - from.beat) * kSecondsPerMinute / from.bpm);
    }
}

bool LiveTempo::RampsAfter(std::size_t knot) const
{
    if (knot + 1 >= knots_.size())
        return false;
    const TempoKnot& from = knots_[knot];
    const TempoKnot& to = knots_[knot + 1];
    // A step is no ramp: its two knots are at most `kSamePlace` apart, and a slope over that gap
    // would be huge or a division by zero.
    return to.beat - from.beat > kSamePlace && !AreSameBpm(from.bpm, to.bpm);
}

std::size_t LiveTempo::KnotAtOrBefore(double beat) const
{
    // At a step this gives the later knot, whose tempo holds from that beat on.
    const auto after = std::ranges::upper_bound(knots_, beat, {}, &TempoKnot::beat);
    return after == knots_.begin() ? 0 : static_cast<std::size_t>(after - knots_.begin()) - 1;
}

double LiveTempo::SecondsAt(double beat) const
{
    const std::size_t index = KnotAtOrBefore(beat);
    const TempoKnot& from = knots_[index];
    // Before the first knot, what follows it has not begun.
    if (beat < from.beat || !RampsAfter(index))
        return from.seconds + (beat - from.beat) * kSecondsPerMinute / from.bpm;
    const TempoKnot& to = knots_[index + 1];
    return from.seconds +
           SecondsIntoRamp({from.beat, from.bpm}, {to.beat, to.bpm}, std::min(beat, to.beat));
}

double LiveTempo::BeatAt(double seconds) const
{
    const auto after = std::ranges::upper_bound(knots_, seconds, {}, &TempoKnot::seconds);
    const std::size_t index =
        after == knots_.begin() ? 0 : static_cast<std::size_t>(after - knots_.begin()) - 1;
    const TempoKnot& from = knots_[index];
    const double elapsed = seconds - from.seconds;
    if (elapsed < 0.0 || !RampsAfter(index))
        return from.beat + elapsed * from.bpm / kSecondsPerMinute;
    const TempoKnot& to = knots_[index + 1];
    const double bpmPerBeat = (to.bpm - from.bpm) / (to.beat - from.beat);
    // Solves the formula of `SecondsIntoRamp` for the beat: 2.77 s into the ramp from 60 to 120
    // bpm gives 60 / 15 * expm1(0.693) = 4 beats.
    const double beats =
        from.bpm / bpmPerBeat * std::expm1(bpmPerBeat * elapsed / kSecondsPerMinute);
    // Rounding must not carry the result past the knot that ends the ramp.
    return std::min(from.beat + beats, to.beat);
}

std::span<const TempoKnot> LiveTempo::KnotsBetween(double fromBeat, double toBeat) const
{
    // Knots at either end are left out: of knots at 0, 4 and 8, the range from 0 to 8 gives only
    // 4. The span points into this clock and must not outlive it.
    const auto first = std::ranges::upper_bound(knots_, fromBeat, {}, &TempoKnot::beat);
    const auto last = std::ranges::lower_bound(first, knots_.end(), toBeat, {}, &TempoKnot::beat);
    return {first, last};
}

} // namespace orvik::live
