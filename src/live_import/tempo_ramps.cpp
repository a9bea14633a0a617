#include "live_import/tempo_ramps.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <ranges>
#include <utility>

namespace orvik::live {
namespace {

constexpr double kSecondsPerMinute = 60.0;

constexpr int kMostPieces = 1024;

/// Where inside each piece, besides at its end, the host's time is held to Live's, as shares of its
/// beats.
constexpr double kInnerShares[] = {0.25, 0.5, 0.75};

/// What a knot of Live's curve holds, in units of work: its point in the set's text and document,
/// and the knot. Points that do not shape the curve are only the document's.
constexpr std::size_t kKnotMemory = 14;
/// What a point of the host's tempo map holds, in the plan and then in the project.
constexpr std::size_t kHostPointMemory = 6;

/// The cut's time and memory, counted apart: a set of many short ramps or steps holds far more
/// for each unit of its time than one of long ramps. The more of the two is spent from the budget
/// as they grow, so that neither passes the budget, and what costs both is not counted twice.
class TempoWork {
public:
    explicit TempoWork(WorkBudget& budget) : budget_(budget) {}

    /// Takes that much time. False once the budget is spent.
    bool Spend(std::size_t units = 1)
    {
        time_ += units;
        return Settle();
    }

    /// Takes that much memory. False once the budget is spent.
    bool Hold(std::size_t units)
    {
        memory_ += units;
        return Settle();
    }

    /// Whether so much more time and memory would still be within the budget, spending nothing.
    [[nodiscard]] bool Holds(std::size_t time, std::size_t memory) const
    {
        return budget_.Holds(std::max(time_ + time, memory_ + memory) - spent_);
    }

    [[nodiscard]] bool IsSpent() const { return budget_.IsSpent(); }

private:
    bool Settle()
    {
        const std::size_t most = std::max(time_, memory_);
        const std::size_t more = most - spent_;
        spent_ = most;
        return budget_.Spend(more);
    }

    WorkBudget& budget_;
    std::size_t time_ = 0;
    std::size_t memory_ = 0;
    std::size_t spent_ = 0;
};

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

/// The terms of 2 artanh(u) / u after the first, in powers of u squared.
constexpr double kArtanhTerms[] = {1.0 / 3.0,  1.0 / 5.0,  1.0 / 7.0, 1.0 / 9.0,
                                   1.0 / 11.0, 1.0 / 13.0, 1.0 / 15.0};

/// ln(1 + x). The library's costs some fifty nanoseconds under MinGW, and judging a cut asks for
/// millions, nearly all of them for a small share of a piece's ratio of tempi: for those the series
/// of 2 artanh(x / (2 + x)), whose terms fall more than 200 times each, agrees with it to the last
/// digits or so, at a fifth of the cost.
double LogOnePlus(double x)
{
    if (!(std::abs(x) <= 0.125))
        return std::log1p(x);
    const double u = x / (2.0 + x);
    const double u2 = u * u;
    double series = 0.0;
    for (const double term : kArtanhTerms | std::views::reverse)
        series = u2 * (term + series);
    return 2.0 * u * (1.0 + series);
}

/// The host's seconds into a piece that glides from `fromBpm` to `toBpm` evenly in beats over so
/// many beats, at a beat that far into it.
double SecondsIfLinearInBeats(double fromBpm, double toBpm, double beats, double into)
{
    const double bpmPerBeat = (toBpm - fromBpm) / beats;
    if (bpmPerBeat == 0.0)
        return into * kSecondsPerMinute / fromBpm;
    return kSecondsPerMinute / bpmPerBeat * LogOnePlus(bpmPerBeat * into / fromBpm);
}

/// A ramp of Live's cut into pieces. Kept from one try to the next and from ramp to ramp, so that
/// cutting allocates only for a ramp of more pieces than any before it.
struct RampCut {
    /// Where each piece ends, the last at the ramp's end.
    std::vector<double> endBeats;
    /// The host's tempo there.
    std::vector<double> endBpms;
    /// Live's seconds there, from the ramp's start.
    std::vector<double> liveEndSeconds;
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
/// the time. Each piece is spent from the budget: false once it is spent.
bool CutRamp(TempoPoint from, TempoPoint to, int pieces, double lateSeconds, TempoWork& work,
             RampCut& cut)
{
    const double firstShare = 1.0 / std::sqrt(2.0);
    const double logRatioPerPiece = std::log(to.bpm / from.bpm) / (pieces - 1 + firstShare);
    const double bpmPerBeat = (to.bpm - from.bpm) / (to.beat - from.beat);
    cut.endBeats.clear();
    cut.endBpms.clear();
    cut.liveEndSeconds.clear();
    double beat = from.beat;
    // From the ramp's start in Live.
    double hostSeconds = lateSeconds;
    double bpm = from.bpm;
    for (int piece = 1; piece <= pieces; ++piece) {
        if (!work.Spend())
            return false;
        const double liveBpm = from.bpm * std::exp(logRatioPerPiece * (piece - 1 + firstShare));
        const double endBeat =
            piece == pieces
                ? to.beat
                : std::clamp(from.beat + (liveBpm - from.bpm) / bpmPerBeat, beat, to.beat);
        const double liveSeconds =
            endBeat > beat ? SecondsIntoRamp(from, to, endBeat)
                           : (cut.liveEndSeconds.empty() ? 0.0 : cut.liveEndSeconds.back());
        if (const double beats = endBeat - beat; beats > 0.0) {
            const double wantedSeconds = liveSeconds - hostSeconds;
            const double meanBpm = wantedSeconds > 0.0 ? beats * kSecondsPerMinute / wantedSeconds
                                                       : std::numeric_limits<double>::infinity();
            const double endBpm = std::clamp(2.0 * meanBpm - bpm, kSlowestBpm, kFastestBpm);
            hostSeconds += SecondsIfLinearInTime(bpm, endBpm, beats, beats);
            bpm = endBpm;
        }
        cut.endBeats.push_back(endBeat);
        cut.endBpms.push_back(bpm);
        cut.liveEndSeconds.push_back(liveSeconds);
        beat = endBeat;
    }
    cut.lateSeconds = hostSeconds - cut.liveEndSeconds.back();
    return true;
}

/// Where a piece begins, and when the host gets there under either law and Live does, from the
/// ramp's start in Live.
struct PieceStart {
    double beat = 0.0;
    double bpm = 0.0;
    double secondsIfLinearInTime = 0.0;
    double secondsIfLinearInBeats = 0.0;
    double liveSeconds = 0.0;
    double liveBpm = 0.0;
};

/// The farthest that the host plays a beat of the ramp from Live's time: where its ramps glide
/// evenly in time, having come to the ramp so late, and where they glide evenly in beats, having
/// come on time. Judging stops at the first place that lies farther than `enough`. Each place is
/// spent from the budget: nothing once it is spent. `starts` is only room to work in.
std::optional<double> WorstDrift(TempoPoint from, TempoPoint to, const RampCut& cut,
                                 double lateSeconds, double enough, TempoWork& work,
                                 std::vector<PieceStart>& starts)
{
    const double liveBpmPerBeat = (to.bpm - from.bpm) / (to.beat - from.beat);
    double worst = 0.0;
    // Whether the place was judged and found near enough.
    const auto judge = [&](double ifLinearInTime, double ifLinearInBeats, double live) {
        if (!work.Spend())
            return false;
        worst =
            std::max({worst, std::abs(ifLinearInTime - live), std::abs(ifLinearInBeats - live)});
        // Also what is no number is too far.
        return worst <= enough;
    };
    const auto stopped = [&]() -> std::optional<double> {
        if (work.IsSpent())
            return std::nullopt;
        return worst;
    };

    // The pieces' ends first: the host's time there is where the next piece starts, and a cut
    // that strays mostly strays there first, before anything inside is judged.
    starts.clear();
    PieceStart start{from.beat, from.bpm, lateSeconds, 0.0, 0.0, from.bpm};
    for (std::size_t piece = 0; piece < cut.endBeats.size(); ++piece) {
        const double beats = cut.endBeats[piece] - start.beat;
        const double endBpm = cut.endBpms[piece];
        starts.push_back(start);
        if (beats <= 0.0)
            continue;
        const PieceStart end{
            .beat = cut.endBeats[piece],
            .bpm = endBpm,
            .secondsIfLinearInTime = start.secondsIfLinearInTime +
                                     SecondsIfLinearInTime(start.bpm, endBpm, beats, beats),
            .secondsIfLinearInBeats = start.secondsIfLinearInBeats +
                                      SecondsIfLinearInBeats(start.bpm, endBpm, beats, beats),
            .liveSeconds = cut.liveEndSeconds[piece],
            .liveBpm = from.bpm + liveBpmPerBeat * (cut.endBeats[piece] - from.beat)};
        if (!judge(end.secondsIfLinearInTime, end.secondsIfLinearInBeats, end.liveSeconds))
            return stopped();
        start = end;
    }
    // Live's seconds inside a piece count from its start, where its tempo is known.
    for (std::size_t piece = 0; piece < cut.endBeats.size(); ++piece) {
        const PieceStart& at = starts[piece];
        const double beats = cut.endBeats[piece] - at.beat;
        if (beats <= 0.0)
            continue;
        const double endBpm = cut.endBpms[piece];
        for (const double share : kInnerShares) {
            const double into = share * beats;
            const double live = at.liveSeconds + kSecondsPerMinute / liveBpmPerBeat *
                                                     LogOnePlus(liveBpmPerBeat * into / at.liveBpm);
            if (!judge(
                    at.secondsIfLinearInTime + SecondsIfLinearInTime(at.bpm, endBpm, beats, into),
                    at.secondsIfLinearInBeats + SecondsIfLinearInBeats(at.bpm, endBpm, beats, into),
                    live))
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

/// What cutting ramps works in, kept from ramp to ramp.
struct CutRoom {
    RampCut cut;
    std::vector<PieceStart> starts;
};

/// The fewest pieces that hold every beat of a ramp within the drift, or the most there may be,
/// cut into `room`, and how far its beats stray. Empty once the budget is spent.
std::optional<double> CutRampFinely(TempoPoint from, TempoPoint to, double lateSeconds,
                                    TempoWork& work, CutRoom& room)
{
    for (int pieces = LeastPieces(from, to);; ++pieces) {
        if (!CutRamp(from, to, pieces, lateSeconds, work, room.cut))
            return std::nullopt;
        // The last try is judged in full, so that the log can say how far it strays.
        const bool isLastTry = pieces == kMostPieces;
        const std::optional<double> drift =
            WorstDrift(from, to, room.cut, lateSeconds,
                       isLastTry ? std::numeric_limits<double>::infinity() : kMostRampDriftSeconds,
                       work, room.starts);
        if (!drift || *drift <= kMostRampDriftSeconds || isLastTry)
            return drift;
    }
}

} // namespace

std::optional<HostTempoMap> CutTempoRamps(const LiveTempo& tempo, WorkBudget& budget)
{
    const std::span<const TempoKnot> knots = tempo.Knots();
    TempoWork work{budget};
    if (!work.Hold(knots.size() * kKnotMemory))
        return std::nullopt;
    // A set that must cost more is refused before the work of cutting it.
    std::size_t leastWork = knots.size();
    std::size_t leastMarkers = knots.size();
    for (std::size_t k = 0;
         k < knots.size() && work.Holds(leastWork, leastMarkers * kHostPointMemory); ++k) {
        if (tempo.RampsAfter(k)) {
            const TempoPoint from{knots[k].beat, knots[k].bpm};
            const TempoPoint to{knots[k + 1].beat, knots[k + 1].bpm};
            leastWork += LeastWork(from, to);
            leastMarkers += static_cast<std::size_t>(LeastPieces(from, to)) - 1;
        }
    }
    if (!work.Holds(leastWork, leastMarkers * kHostPointMemory)) {
        work.Hold(leastMarkers * kHostPointMemory);
        work.Spend(leastWork);
        return std::nullopt;
    }

    HostTempoMap host;
    CutRoom room;
    std::optional<double> rampEndBpm;
    // How much later than Live the host plays the knot, where its ramps glide evenly in time.
    double lateSeconds = 0.0;
    // The cut stops once the budget is spent, so that a hostile set costs no more than it allows.
    const auto add = [&](const HostTempoPoint& point) {
        host.points.push_back(point);
        return work.Spend() && work.Hold(kHostPointMemory);
    };
    // The host plays nothing before its start, so a step there begins with its later tempo.
    std::size_t k = 0;
    while (k + 1 < knots.size() && knots[k + 1].beat <= kSamePlace)
        ++k;
    for (; k < knots.size(); ++k) {
        const TempoKnot& knot = knots[k];
        const std::optional<double> arriving = std::exchange(rampEndBpm, std::nullopt);
        const bool isStep = k + 1 < knots.size() && knots[k + 1].beat - knot.beat <= kSamePlace;
        const bool ramps = tempo.RampsAfter(k);
        if (ramps) {
            const TempoPoint from{knot.beat, knot.bpm};
            const TempoPoint to{knots[k + 1].beat, knots[k + 1].bpm};
            const std::optional<double> drift = CutRampFinely(from, to, lateSeconds, work, room);
            if (!drift)
                return std::nullopt;
            if (!(*drift <= kMostRampDriftSeconds)) {
                host.strayingRamps.push_back(
                    {.fromBeat = from.beat, .toBeat = to.beat, .driftSeconds = *drift});
            }
        }

        // The first point of a step ends the ramp before it.
        const double bpm = arriving && isStep ? *arriving : knot.bpm;
        // A change too small to hear, so that no beat after the ramp drifts.
        if (arriving && !AreSameBpm(*arriving, bpm) && !add({.beat = knot.beat, .bpm = *arriving}))
            return std::nullopt;
        if (!add({.beat = knot.beat, .bpm = bpm, .ramps = ramps, .source = knot.source}))
            return std::nullopt;
        if (!ramps)
            continue;
        const RampCut& cut = room.cut;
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
