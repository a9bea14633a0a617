#include "live_import/tempo_ramps.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace orvik::live {
namespace {

constexpr double kSecondsPerMinute = 60.0;

constexpr int kMostPieces = 1024;

/// Where inside each piece the host's time is held to Live's, as shares of its beats.
constexpr double kCheckedShares[] = {0.25, 0.5, 0.75, 1.0};

/// The host's seconds into a piece that glides from `fromBpm` to `toBpm` evenly in time over so
/// many beats, at a beat that far into it.
double SecondsIfLinearInTime(double fromBpm, double toBpm, double beats, double into)
{
    const double duration = 2.0 * beats * kSecondsPerMinute / (fromBpm + toBpm);
    const double bpmPerSecond = (toBpm - fromBpm) / duration;
    // The root of bpmPerSecond / 2 t^2 + fromBpm t = 60 into, in a form that cancels nothing.
    return 2.0 * kSecondsPerMinute * into /
           (fromBpm + std::sqrt(fromBpm * fromBpm + 2.0 * bpmPerSecond * kSecondsPerMinute * into));
}

double SecondsIfLinearInBeats(double fromBpm, double toBpm, double beats, double into)
{
    return SecondsIntoRamp({0.0, fromBpm}, {beats, toBpm}, into);
}

/// A ramp of Live's cut into pieces.
struct RampCut {
    /// Where each piece ends, the last at the ramp's end.
    std::vector<double> endBeats;
    /// The host's tempo there.
    std::vector<double> endBpms;
};

/// The ramp cut into that many pieces. Each piece glides evenly in time, so its mean tempo is that
/// of its ends: the tempo at each end is chosen to make that mean Live's, and the piece as long as
/// Live plays it. The pieces' ends keep one ratio of tempo, so that each takes as long as the next
/// and parts as far from Live's curve. As a piece's mean lies below the middle of its ends' tempi,
/// the host's tempi swing about Live's by a share of the first piece's tempo, which would be large
/// at the slow end of a ramp that slows: a first piece of a smaller ratio keeps the swing small.
RampCut CutRamp(TempoPoint from, TempoPoint to, int pieces)
{
    const double firstShare = 1.0 / std::sqrt(2.0);
    const double logRatioPerPiece = std::log(to.bpm / from.bpm) / (pieces - 1 + firstShare);
    const double bpmPerBeat = (to.bpm - from.bpm) / (to.beat - from.beat);
    RampCut cut;
    cut.endBeats.reserve(pieces);
    cut.endBpms.reserve(pieces);
    double beat = from.beat;
    double seconds = 0.0;
    double bpm = from.bpm;
    for (int piece = 1; piece <= pieces; ++piece) {
        const double liveBpm = from.bpm * std::exp(logRatioPerPiece * (piece - 1 + firstShare));
        const double endBeat =
            piece == pieces
                ? to.beat
                : std::clamp(from.beat + (liveBpm - from.bpm) / bpmPerBeat, beat, to.beat);
        const double endSeconds = SecondsIntoRamp(from, to, endBeat);
        if (endSeconds > seconds) {
            const double meanBpm = (endBeat - beat) * kSecondsPerMinute / (endSeconds - seconds);
            bpm = std::clamp(2.0 * meanBpm - bpm, kSlowestBpm, kFastestBpm);
        }
        cut.endBeats.push_back(endBeat);
        cut.endBpms.push_back(bpm);
        beat = endBeat;
        seconds = endSeconds;
    }
    return cut;
}

/// The farthest that the host, under either law, plays a beat of the ramp from Live's time, when
/// both start it at once.
double WorstDrift(TempoPoint from, TempoPoint to, const RampCut& cut)
{
    double worst = 0.0;
    double linearInTime = 0.0;
    double linearInBeats = 0.0;
    double beat = from.beat;
    double bpm = from.bpm;
    for (std::size_t piece = 0; piece < cut.endBeats.size(); ++piece) {
        const double beats = cut.endBeats[piece] - beat;
        const double endBpm = cut.endBpms[piece];
        if (beats <= 0.0)
            continue;
        for (const double share : kCheckedShares) {
            const double into = share * beats;
            const double live = SecondsIntoRamp(from, to, beat + into);
            worst = std::max(
                {worst,
                 std::abs(linearInTime + SecondsIfLinearInTime(bpm, endBpm, beats, into) - live),
                 std::abs(linearInBeats + SecondsIfLinearInBeats(bpm, endBpm, beats, into) -
                          live)});
        }
        linearInTime += SecondsIfLinearInTime(bpm, endBpm, beats, beats);
        linearInBeats += SecondsIfLinearInBeats(bpm, endBpm, beats, beats);
        beat = cut.endBeats[piece];
        bpm = endBpm;
    }
    return worst;
}

/// Fewer pieces than this never hold a ramp within the drift. Over a piece whose tempo changes by a
/// ratio of r, the two laws part by about ln(r)^2 / 12 of its time, and the pieces of a cut into n
/// have each an n-th of the ramp's ratio and time.
int LeastPieces(TempoPoint from, TempoPoint to)
{
    const double logRatio = std::log(to.bpm / from.bpm);
    const double drift = SecondsIntoRamp(from, to, to.beat) * logRatio * logRatio / 12.0;
    return std::clamp(static_cast<int>(std::sqrt(drift / kMostRampDriftSeconds)), 1, kMostPieces);
}

/// The fewest pieces that hold every beat of a ramp within the drift.
RampCut CutRampFinely(TempoPoint from, TempoPoint to)
{
    int pieces = LeastPieces(from, to);
    RampCut cut = CutRamp(from, to, pieces);
    while (pieces < kMostPieces && !(WorstDrift(from, to, cut) <= kMostRampDriftSeconds))
        cut = CutRamp(from, to, ++pieces);
    return cut;
}

} // namespace

std::optional<std::vector<HostTempoPoint>> CutTempoRamps(const LiveTempo& tempo, WorkBudget& budget)
{
    const std::span<const TempoKnot> knots = tempo.Knots();
    // A set that must need more is refused before the work of cutting it.
    std::size_t leastPoints = knots.size();
    for (std::size_t k = 0; k < knots.size() && budget.Holds(leastPoints); ++k) {
        if (tempo.RampsAfter(k))
            leastPoints +=
                LeastPieces({knots[k].beat, knots[k].bpm}, {knots[k + 1].beat, knots[k + 1].bpm}) -
                1;
    }
    if (!budget.Holds(leastPoints)) {
        budget.Spend(leastPoints);
        return std::nullopt;
    }

    std::vector<HostTempoPoint> host;
    std::optional<double> rampEndBpm;
    // The cut stops once the budget is spent, so that a hostile set costs no more than it allows.
    const auto add = [&](const HostTempoPoint& point) {
        host.push_back(point);
        return budget.Spend();
    };
    // The host plays nothing before its start, so a step there begins with its later tempo.
    std::size_t k = 0;
    while (k + 1 < knots.size() && knots[k + 1].beat <= kSamePlace)
        ++k;
    for (; k < knots.size(); ++k) {
        const TempoKnot& knot = knots[k];
        const std::optional<double> arriving = std::exchange(rampEndBpm, std::nullopt);
        const bool isStep = k + 1 < knots.size() && knots[k + 1].beat - knot.beat <= kSamePlace;
        std::optional<RampCut> cut;
        if (tempo.RampsAfter(k))
            cut = CutRampFinely({knot.beat, knot.bpm}, {knots[k + 1].beat, knots[k + 1].bpm});

        // The first point of a step ends the ramp before it.
        const double bpm = arriving && isStep ? *arriving : knot.bpm;
        // A change too small to hear, so that no beat after the ramp drifts.
        if (arriving && !AreSameBpm(*arriving, bpm) && !add({.beat = knot.beat, .bpm = *arriving}))
            return std::nullopt;
        if (!add({.beat = knot.beat, .bpm = bpm, .ramps = cut.has_value(), .source = knot.source}))
            return std::nullopt;
        if (!cut)
            continue;
        for (std::size_t piece = 0; piece + 1 < cut->endBeats.size(); ++piece) {
            if (!add({.beat = cut->endBeats[piece], .bpm = cut->endBpms[piece], .ramps = true}))
                return std::nullopt;
        }
        rampEndBpm = cut->endBpms.back();
    }
    return host;
}

} // namespace orvik::live
