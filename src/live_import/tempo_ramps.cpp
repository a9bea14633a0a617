#include "live_import/tempo_ramps.h"

#include <algorithm>
#include <cmath>
#include <optional>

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

/// The host's tempo at the end of each piece of a ramp cut into that many. Each piece glides
/// evenly in time, so its mean tempo is that of its ends: the tempo at each end is chosen to make
/// that mean Live's, and the piece as long as Live plays it.
std::vector<double> PieceEndBpms(TempoPoint from, double startBpm, TempoPoint to, int pieces)
{
    std::vector<double> ends;
    ends.reserve(pieces);
    const double step = (to.beat - from.beat) / pieces;
    double beat = from.beat;
    double seconds = 0.0;
    double bpm = startBpm;
    for (int piece = 1; piece <= pieces; ++piece) {
        const double endBeat = piece == pieces ? to.beat : from.beat + piece * step;
        const double endSeconds = SecondsIntoRamp(from, to, endBeat);
        const double meanBpm = (endBeat - beat) * kSecondsPerMinute / (endSeconds - seconds);
        bpm = std::max(2.0 * meanBpm - bpm, meanBpm / 2.0);
        ends.push_back(bpm);
        beat = endBeat;
        seconds = endSeconds;
    }
    return ends;
}

/// The farthest that the host, under either law, plays a beat of the ramp from Live's time, when
/// both start it at once.
double WorstDrift(TempoPoint from, double startBpm, TempoPoint to, std::span<const double> ends)
{
    const double step = (to.beat - from.beat) / std::ssize(ends);
    double worst = 0.0;
    double linearInTime = 0.0;
    double linearInBeats = 0.0;
    double bpm = startBpm;
    for (std::size_t piece = 0; piece < ends.size(); ++piece) {
        const double pieceStart = from.beat + static_cast<double>(piece) * step;
        for (const double share : kCheckedShares) {
            const double into = share * step;
            const double live = SecondsIntoRamp(from, to, pieceStart + into);
            worst =
                std::max({worst,
                          std::abs(linearInTime +
                                   SecondsIfLinearInTime(bpm, ends[piece], step, into) - live),
                          std::abs(linearInBeats +
                                   SecondsIfLinearInBeats(bpm, ends[piece], step, into) - live)});
        }
        linearInTime += SecondsIfLinearInTime(bpm, ends[piece], step, step);
        linearInBeats += SecondsIfLinearInBeats(bpm, ends[piece], step, step);
        bpm = ends[piece];
    }
    return worst;
}

/// The host's points inside a ramp, after its first, and its tempo at the end: the fewest pieces
/// that hold every beat within the drift.
double AddRampPieces(std::vector<HostTempoPoint>& host, TempoPoint from, double startBpm,
                     TempoPoint to)
{
    // The two laws part by about this over one piece, and by a square less over each of n.
    const double logMeanBpm = (to.bpm - from.bpm) / std::log(to.bpm / from.bpm);
    const double meanBpm = (from.bpm + to.bpm) / 2.0;
    const double drift =
        (to.beat - from.beat) * kSecondsPerMinute * std::abs(1.0 / logMeanBpm - 1.0 / meanBpm);
    int pieces =
        std::clamp(static_cast<int>(std::sqrt(drift / kMostRampDriftSeconds)), 1, kMostPieces);
    std::vector<double> ends = PieceEndBpms(from, startBpm, to, pieces);
    while (pieces < kMostPieces && !(WorstDrift(from, startBpm, to, ends) <= kMostRampDriftSeconds))
        ends = PieceEndBpms(from, startBpm, to, ++pieces);

    const double step = (to.beat - from.beat) / pieces;
    for (int piece = 1; piece < pieces; ++piece)
        host.push_back({.beat = from.beat + piece * step, .bpm = ends[piece - 1], .ramps = true});
    return ends.back();
}

} // namespace

std::vector<HostTempoPoint> CutTempoRamps(const LiveTempo& tempo)
{
    const std::span<const TempoKnot> knots = tempo.Knots();
    std::vector<HostTempoPoint> host;
    std::optional<double> rampEndBpm;
    for (std::size_t k = 0; k < knots.size(); ++k) {
        const TempoKnot& knot = knots[k];
        const bool isStep = k + 1 < knots.size() && knots[k + 1].beat - knot.beat <= kSamePlace;
        const bool ramps = tempo.RampsAfter(k);

        double bpm = knot.bpm;
        if (rampEndBpm && isStep) {
            bpm = *rampEndBpm;
        } else if (rampEndBpm && !AreSameBpm(*rampEndBpm, bpm)) {
            // A change too small to hear, so that no beat after the ramp drifts.
            host.push_back({.beat = knot.beat, .bpm = *rampEndBpm});
        }
        host.push_back({.beat = knot.beat, .bpm = bpm, .ramps = ramps, .source = knot.source});
        rampEndBpm.reset();
        if (ramps)
            rampEndBpm = AddRampPieces(host, {knot.beat, knot.bpm}, bpm,
                                       {knots[k + 1].beat, knots[k + 1].bpm});
    }
    return host;
}

} // namespace orvik::live
