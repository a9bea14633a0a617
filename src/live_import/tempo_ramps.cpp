#include "live_import/tempo_ramps.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

namespace orvik::live {
namespace {

constexpr double kSecondsPerMinute = 60.0;

constexpr int kMostPieces = 1024;

/// Where inside each piece, besides at its end, the host's time is held to Live's, as shares of its
/// beats.
constexpr double kInnerShares[] = {0.25, 0.5, 0.75};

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
    /// How much later than Live the host, gliding evenly in time, ends the ramp.
    double lateSeconds = 0.0;
};

/// The ramp cut into that many pieces, for a host that comes to it so late. Each piece glides
/// evenly in time, so its mean tempo is that of its ends: the tempo at each end is chosen to make
/// the host reach that end when Live does, which makes up what it came late. The pieces' ends keep
/// one ratio of tempo, so that each takes as long as the next and parts as far from Live's curve.
/// As a piece's mean lies below the middle of its ends' tempi, the host's tempi swing about Live's
/// by a share of the first piece's tempo, which would be large at the slow end of a ramp that
/// slows: a first piece of a smaller ratio keeps the swing small. Where the tempo that an end needs
/// lies beyond the host's range, the end is held at its bound and the pieces after it make up
/// the time. Each piece is spent from the budget: nothing once it is spent.
std::optional<RampCut> CutRamp(TempoPoint from, TempoPoint to, int pieces, double lateSeconds,
                               WorkBudget& budget)
{
    const double firstShare = 1.0 / std::sqrt(2.0);
    const double logRatioPerPiece = std::log(to.bpm / from.bpm) / (pieces - 1 + firstShare);
    const double bpmPerBeat = (to.bpm - from.bpm) / (to.beat - from.beat);
    RampCut cut;
    cut.endBeats.reserve(pieces);
    cut.endBpms.reserve(pieces);
    double beat = from.beat;
    // From the ramp's start in Live.
    double hostSeconds = lateSeconds;
    double bpm = from.bpm;
    for (int piece = 1; piece <= pieces; ++piece) {
        if (!budget.Spend())
            return std::nullopt;
        const double liveBpm = from.bpm * std::exp(logRatioPerPiece * (piece - 1 + firstShare));
        const double endBeat =
            piece == pieces
                ? to.beat
                : std::clamp(from.beat + (liveBpm - from.bpm) / bpmPerBeat, beat, to.beat);
        if (const double beats = endBeat - beat; beats > 0.0) {
            const double wantedSeconds = SecondsIntoRamp(from, to, endBeat) - hostSeconds;
            const double meanBpm = wantedSeconds > 0.0 ? beats * kSecondsPerMinute / wantedSeconds
                                                       : std::numeric_limits<double>::infinity();
            const double endBpm = std::clamp(2.0 * meanBpm - bpm, kSlowestBpm, kFastestBpm);
            hostSeconds += SecondsIfLinearInTime(bpm, endBpm, beats, beats);
            bpm = endBpm;
        }
        cut.endBeats.push_back(endBeat);
        cut.endBpms.push_back(bpm);
        beat = endBeat;
    }
    cut.lateSeconds = hostSeconds - SecondsIntoRamp(from, to, to.beat);
    return cut;
}

/// Where a piece begins, and when the host gets there under either law, from the ramp's start in
/// Live.
struct PieceStart {
    double beat = 0.0;
    double bpm = 0.0;
    double secondsIfLinearInTime = 0.0;
    double secondsIfLinearInBeats = 0.0;
};

/// The farthest that the host plays a beat of the ramp from Live's time: where its ramps glide
/// evenly in time, having come to the ramp so late, and where they glide evenly in beats, having
/// come on time. Judging stops at the first place that lies farther than `enough`. Each place is
/// spent from the budget: nothing once it is spent.
std::optional<double> WorstDrift(TempoPoint from, TempoPoint to, const RampCut& cut,
                                 double lateSeconds, double enough, WorkBudget& budget)
{
    double worst = 0.0;
    // Whether the place was judged and found near enough.
    const auto judge = [&](const PieceStart& start, double beats, double endBpm, double into) {
        if (!budget.Spend())
            return false;
        const double live = SecondsIntoRamp(from, to, start.beat + into);
        worst = std::max({worst,
                          std::abs(start.secondsIfLinearInTime +
                                   SecondsIfLinearInTime(start.bpm, endBpm, beats, into) - live),
                          std::abs(start.secondsIfLinearInBeats +
                                   SecondsIfLinearInBeats(start.bpm, endBpm, beats, into) - live)});
        // Also what is no number is too far.
        return worst <= enough;
    };
    const auto stopped = [&]() -> std::optional<double> {
        if (budget.IsSpent())
            return std::nullopt;
        return worst;
    };

    // The pieces' ends first: the host's time there is where the next piece starts, and a cut
    // that strays mostly strays there first, before anything inside is judged.
    std::vector<PieceStart> starts;
    starts.reserve(cut.endBeats.size());
    PieceStart start{from.beat, from.bpm, lateSeconds, 0.0};
    for (std::size_t piece = 0; piece < cut.endBeats.size(); ++piece) {
        const double beats = cut.endBeats[piece] - start.beat;
        const double endBpm = cut.endBpms[piece];
        starts.push_back(start);
        if (beats <= 0.0)
            continue;
        if (!judge(start, beats, endBpm, beats))
            return stopped();
        start = {.beat = cut.endBeats[piece],
                 .bpm = endBpm,
                 .secondsIfLinearInTime = start.secondsIfLinearInTime +
                                          SecondsIfLinearInTime(start.bpm, endBpm, beats, beats),
                 .secondsIfLinearInBeats = start.secondsIfLinearInBeats +
                                           SecondsIfLinearInBeats(start.bpm, endBpm, beats, beats)};
    }
    for (std::size_t piece = 0; piece < cut.endBeats.size(); ++piece) {
        const double beats = cut.endBeats[piece] - starts[piece].beat;
        if (beats <= 0.0)
            continue;
        for (const double share : kInnerShares) {
            if (!judge(starts[piece], beats, cut.endBpms[piece], share * beats))
                return stopped();
        }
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

/// The least work that cutting a ramp takes: its fewest pieces built, their ends and the places
/// inside them judged once, and a point written for each.
std::size_t LeastWork(TempoPoint from, TempoPoint to)
{
    return static_cast<std::size_t>(LeastPieces(from, to)) * (3 + std::size(kInnerShares));
}

struct FineCut {
    RampCut cut;
    double worstDrift = 0.0;
};

/// The fewest pieces that hold every beat of a ramp within the drift, or the most there may be.
/// Empty once the budget is spent.
std::optional<FineCut> CutRampFinely(TempoPoint from, TempoPoint to, double lateSeconds,
                                     WorkBudget& budget)
{
    for (int pieces = LeastPieces(from, to);; ++pieces) {
        std::optional<RampCut> cut = CutRamp(from, to, pieces, lateSeconds, budget);
        if (!cut)
            return std::nullopt;
        // The last try is judged in full, so that the log can say how far it strays.
        const bool isLastTry = pieces == kMostPieces;
        const std::optional<double> drift = WorstDrift(
            from, to, *cut, lateSeconds,
            isLastTry ? std::numeric_limits<double>::infinity() : kMostRampDriftSeconds, budget);
        if (!drift)
            return std::nullopt;
        if (*drift <= kMostRampDriftSeconds || isLastTry)
            return FineCut{std::move(*cut), *drift};
    }
}

} // namespace

std::optional<HostTempoMap> CutTempoRamps(const LiveTempo& tempo, WorkBudget& budget)
{
    const std::span<const TempoKnot> knots = tempo.Knots();
    // A set that must cost more is refused before the work of cutting it.
    std::size_t leastWork = knots.size();
    for (std::size_t k = 0; k < knots.size() && budget.Holds(leastWork); ++k) {
        if (tempo.RampsAfter(k))
            leastWork +=
                LeastWork({knots[k].beat, knots[k].bpm}, {knots[k + 1].beat, knots[k + 1].bpm});
    }
    if (!budget.Holds(leastWork)) {
        budget.Spend(leastWork);
        return std::nullopt;
    }

    HostTempoMap host;
    std::optional<double> rampEndBpm;
    // How much later than Live the host plays the knot, where its ramps glide evenly in time.
    double lateSeconds = 0.0;
    // The cut stops once the budget is spent, so that a hostile set costs no more than it allows.
    const auto add = [&](const HostTempoPoint& point) {
        host.points.push_back(point);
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
        std::optional<FineCut> fine;
        if (tempo.RampsAfter(k)) {
            const TempoPoint from{knot.beat, knot.bpm};
            const TempoPoint to{knots[k + 1].beat, knots[k + 1].bpm};
            fine = CutRampFinely(from, to, lateSeconds, budget);
            if (!fine)
                return std::nullopt;
            if (!(fine->worstDrift <= kMostRampDriftSeconds)) {
                host.strayingRamps.push_back(
                    {.fromBeat = from.beat, .toBeat = to.beat, .driftSeconds = fine->worstDrift});
            }
        }

        // The first point of a step ends the ramp before it.
        const double bpm = arriving && isStep ? *arriving : knot.bpm;
        // A change too small to hear, so that no beat after the ramp drifts.
        if (arriving && !AreSameBpm(*arriving, bpm) && !add({.beat = knot.beat, .bpm = *arriving}))
            return std::nullopt;
        if (!add({.beat = knot.beat, .bpm = bpm, .ramps = fine.has_value(), .source = knot.source}))
            return std::nullopt;
        if (!fine)
            continue;
        const RampCut& cut = fine->cut;
        for (std::size_t piece = 0; piece + 1 < cut.endBeats.size(); ++piece) {
            if (!add({.beat = cut.endBeats[piece], .bpm = cut.endBpms[piece], .ramps = true}))
                return std::nullopt;
        }
        rampEndBpm = cut.endBpms.back();
        lateSeconds = cut.lateSeconds;
    }
    return host;
}

} // namespace orvik::live
