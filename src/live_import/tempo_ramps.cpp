#include "live_import/tempo_ramps.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace orvik::live {
namespace {

constexpr double kSecondsPerMinute = 60.0;

/// Tempi closer than this share of either are one tempo.
constexpr double kSameBpm = 1e-9;

/// How far a beat may drift over one of Live's ramps were the host's ramps linear in beats.
constexpr double kMostDriftSeconds = 0.00025;

/// How far, as a share, the host's tempo may part from Live's inside one piece of a ramp.
constexpr double kMostTempoGap = 0.00025;

constexpr int kMostPieces = 1024;

bool AreSameBpm(double a, double b)
{
    return std::abs(a - b) <= kSameBpm * std::max(a, b);
}

/// Live's seconds from the start of a ramp to a beat inside it.
double SecondsIntoRamp(TempoPoint from, TempoPoint to, double beat)
{
    const double bpmPerBeat = (to.bpm - from.bpm) / (to.beat - from.beat);
    return kSecondsPerMinute / bpmPerBeat * std::log1p(bpmPerBeat * (beat - from.beat) / from.bpm);
}

/// Enough pieces that the host's law and the other one each keep every beat of the ramp in time.
int PieceCount(TempoPoint from, TempoPoint to)
{
    const double beats = to.beat - from.beat;
    const double logMeanBpm = (to.bpm - from.bpm) / std::log(to.bpm / from.bpm);
    const double meanBpm = (from.bpm + to.bpm) / 2.0;
    // The two laws part by this in one piece, and by a square less in each of n.
    const double drift = beats * kSecondsPerMinute * (1.0 / logMeanBpm - 1.0 / meanBpm);
    // A straight line in time parts from Live's curve by half the square of this, as a share.
    const double spread = std::abs(to.bpm - from.bpm) / (to.bpm + from.bpm);
    const double pieces = std::max(std::sqrt(std::abs(drift) / kMostDriftSeconds),
                                   spread / std::sqrt(2.0 * kMostTempoGap));
    return std::clamp(static_cast<int>(std::ceil(pieces)), 1, kMostPieces);
}

/// Adds the points inside a ramp and returns the host's tempo at its end. Each piece glides
/// evenly in time, so its mean tempo is that of its ends: the tempo at each end is chosen to make
/// that mean Live's, and the piece as long as Live plays it.
double AddRampPieces(std::vector<HostTempoPoint>& host, TempoPoint from, double startBpm,
                     TempoPoint to)
{
    const int pieces = PieceCount(from, to);
    const double step = (to.beat - from.beat) / pieces;
    double beat = from.beat;
    double seconds = 0.0;
    double bpm = startBpm;
    for (int piece = 1; piece <= pieces; ++piece) {
        const double endBeat = piece == pieces ? to.beat : from.beat + piece * step;
        const double endSeconds = SecondsIntoRamp(from, to, endBeat);
        const double meanBpm = (endBeat - beat) * kSecondsPerMinute / (endSeconds - seconds);
        bpm = std::max(2.0 * meanBpm - bpm, meanBpm / 2.0);
        beat = endBeat;
        seconds = endSeconds;
        if (piece < pieces)
            host.push_back({.beat = beat, .bpm = bpm, .ramps = true});
    }
    return bpm;
}

/// Of the points at one beat, the first ends what comes before and the last begins what follows.
std::vector<int> PointsThatMatter(std::span<const TempoPoint> points)
{
    std::vector<int> kept;
    for (int first = 0; first < std::ssize(points);) {
        int last = first;
        while (last + 1 < std::ssize(points) &&
               points[last + 1].beat - points[first].beat <= kSamePlace)
            ++last;
        if (first != last && !kept.empty())
            kept.push_back(first);
        kept.push_back(last);
        first = last + 1;
    }
    return kept;
}

/// Stops once it has cut more than `mostPoints`.
std::vector<HostTempoPoint> CutUpTo(std::span<const TempoPoint> points, std::size_t mostPoints)
{
    const std::vector<int> kept = PointsThatMatter(points);
    std::vector<HostTempoPoint> host;
    // The host's tempo where the ramp that the last point began ends, when it began one.
    bool isAfterRamp = false;
    double rampEndBpm = 0.0;
    for (std::size_t k = 0; k < kept.size() && host.size() <= mostPoints; ++k) {
        const TempoPoint& point = points[kept[k]];
        const TempoPoint* next = k + 1 < kept.size() ? &points[kept[k + 1]] : nullptr;
        const bool isStep = next && next->beat - point.beat <= kSamePlace;
        const bool ramps = next && !isStep && !AreSameBpm(next->bpm, point.bpm);

        double bpm = point.bpm;
        if (isAfterRamp && isStep) {
            bpm = rampEndBpm;
        } else if (isAfterRamp && !AreSameBpm(rampEndBpm, bpm)) {
            // A change too small to hear, so that no beat after the ramp drifts.
            host.push_back({.beat = point.beat, .bpm = rampEndBpm});
        }
        host.push_back({.beat = point.beat, .bpm = bpm, .ramps = ramps, .source = kept[k]});
        isAfterRamp = ramps;
        if (ramps)
            rampEndBpm = AddRampPieces(host, point, bpm, *next);
    }
    return host;
}

} // namespace

std::optional<std::vector<HostTempoPoint>> CutTempoRamps(std::span<const TempoPoint> points,
                                                         std::size_t mostPoints)
{
    std::vector<HostTempoPoint> host = CutUpTo(points, mostPoints);
    if (host.size() > mostPoints)
        return std::nullopt;
    return host;
}

} // namespace orvik::live
