#include "live_import/clip_playback.h"

#include "live_import/straight_runs.h"

#include <algorithm>
#include <cmath>
#include <queue>
#include <span>
#include <utility>

namespace orvik::live {
namespace {

/// How far a take may stray from what Live plays, in seconds of the sample and in speed.
constexpr double kCloseSeconds = 0.0001;
constexpr double kCloseSpeed = 0.0005;

/// A stretch of the take is judged at every break inside it while there are at most this many.
constexpr std::size_t kMostJudgedBreaks = 32;
/// Between two breaks the take bends one way only, and is judged at these shares of the way.
constexpr double kInnerShares[] = {0.25, 0.5, 0.75};

/// Two stretch markers closer than this in time are not worth a split.
constexpr double kShortestSplitSeconds = 1e-6;

/// The work of planning, weighed against the import budget's unit, a place of a take judged. A
/// break is found among the tempo's knots, the loop's passes and the warp's bends, and sorted; a
/// split queues two stretches to judge and keeps a point; a stretch marker is held until its take
/// is built, and then set.
constexpr std::size_t kBreakWork = 1;
constexpr std::size_t kSplitWork = 4;
constexpr std::size_t kStretchMarkerWork = 4;

constexpr double kSlowestRate = 0.001;
constexpr double kFastestRate = 1000.0;

/// A stretch of the clip that one item plays. Elapsed time counts in the clip's own units from the
/// clip's start.
struct Piece {
    double fromElapsed = 0.0;
    double toElapsed = 0.0;
    /// The place in the clip at `fromElapsed`.
    double contentStart = 0.0;
    bool loops = false;
};

struct Point {
    double elapsed = 0.0;
    double seconds = 0.0;
    double source = 0.0;
};

double Slope(const Point& from, const Point& to)
{
    return (to.source - from.source) / (to.seconds - from.seconds);
}

double SpeedGap(double first, double second)
{
    return std::abs(first - second) / std::max(std::abs(first), std::abs(second));
}

class ClipTimeline {
public:
    ClipTimeline(const ClipContent& clip, const LiveTempo& tempo)
        : clip_(clip), tempo_(tempo), startSeconds_(tempo.SecondsAt(clip.start))
    {}

    [[nodiscard]] double SecondsAt(double elapsed) const
    {
        return clip_.isWarped ? tempo_.SecondsAt(clip_.start + elapsed) : startSeconds_ + elapsed;
    }

    [[nodiscard]] double BeatAt(double elapsed) const
    {
        return clip_.isWarped ? clip_.start + elapsed : tempo_.BeatAt(startSeconds_ + elapsed);
    }

    [[nodiscard]] double Total() const
    {
        return clip_.isWarped ? clip_.end - clip_.start
                              : tempo_.SecondsAt(clip_.end) - startSeconds_;
    }

    [[nodiscard]] double SampleAt(double place) const
    {
        return clip_.isWarped ? clip_.warp.SampleSecondsAt(place) : place;
    }

    [[nodiscard]] double LoopLength() const { return clip_.loopEnd - clip_.loopStart; }

    [[nodiscard]] double LoopSampleLength() const
    {
        return SampleAt(clip_.loopEnd) - SampleAt(clip_.loopStart);
    }

    [[nodiscard]] Point PointAt(const Piece& piece, double elapsed) const
    {
        return {elapsed, SecondsAt(elapsed), SourceAt(piece, elapsed)};
    }

    /// The places strictly between two at which the take's speed may change: the tempo's knots,
    /// the ends of passes and the warp's bends in each. None when there are more than `most`.
    [[nodiscard]] std::optional<std::vector<double>>
    BreaksBetween(const Piece& piece, double from, double to, std::size_t most) const
    {
        std::vector<double> breaks;
        if (clip_.isWarped) {
            const auto knots = tempo_.KnotsBetween(clip_.start + from, clip_.start + to);
            if (knots.size() > most)
                return std::nullopt;
            for (const TempoKnot& knot : knots)
                breaks.push_back(knot.beat - clip_.start);
        }
        if (!piece.loops) {
            if (!AddBends(piece.fromElapsed - piece.contentStart, from, to, most, breaks))
                return std::nullopt;
        } else if (!AddPasses(piece, from, to, most, breaks)) {
            return std::nullopt;
        }
        std::ranges::sort(breaks);
        return breaks;
    }

private:
    /// In the take's source: the sample, or a section that counts on through its passes.
    [[nodiscard]] double SourceAt(const Piece& piece, double elapsed) const
    {
        const double played = elapsed - piece.fromElapsed;
        if (!piece.loops)
            return SampleAt(piece.contentStart + played);
        const double firstPass = clip_.loopEnd - piece.contentStart;
        if (played < firstPass)
            return SampleAt(piece.contentStart + played) - SampleAt(clip_.loopStart);
        const double passes = std::floor((played - firstPass) / LoopLength());
        const double place = clip_.loopStart + (played - firstPass - passes * LoopLength());
        return (passes + 1) * LoopSampleLength() + SampleAt(place) - SampleAt(clip_.loopStart);
    }

    /// The warp's bends where elapsed time `offset` from the clip's start meets its content.
    bool AddBends(double offset, double from, double to, std::size_t most,
                  std::vector<double>& breaks) const
    {
        if (!clip_.isWarped)
            return true;
        const auto bends = clip_.warp.BendsBetween(from - offset, to - offset);
        if (breaks.size() + bends.size() > most)
            return false;
        for (const WarpMarker& bend : bends)
            breaks.push_back(bend.beat + offset);
        return true;
    }

    bool AddPasses(const Piece& piece, double from, double to, std::size_t most,
                   std::vector<double>& breaks) const
    {
        // The first pass ends at `firstEnd`, and each later one a loop's length after.
        const double firstEnd = piece.fromElapsed + clip_.loopEnd - piece.contentStart;
        const double loop = LoopLength();
        const double firstPass = std::max(0.0, std::floor((from - firstEnd) / loop));
        const double lastPass = std::floor((to - firstEnd) / loop) + 1;
        const double bendsInLoop =
            clip_.isWarped ? static_cast<double>(
                                 clip_.warp.BendsBetween(clip_.loopStart, clip_.loopEnd).size())
                           : 0.0;
        // Where the end of the loop runs on at the speed of its start, a pass ends without a bend.
        const bool seamBends =
            clip_.isWarped && !AreSameSlope(clip_.warp.SlopeBefore(clip_.loopEnd),
                                            clip_.warp.SlopeAfter(clip_.loopStart));
        if (bendsInLoop == 0 && !seamBends)
            return true;
        if ((lastPass - firstPass + 1) * (bendsInLoop + 1) + static_cast<double>(breaks.size()) >
            static_cast<double>(most))
            return false;
        for (double pass = firstPass; pass <= lastPass; ++pass) {
            const double end = firstEnd + pass * loop;
            const double start = pass == 0 ? piece.fromElapsed : end - loop;
            const double contentStart = pass == 0 ? piece.contentStart : clip_.loopStart;
            if (!AddBends(start - contentStart, std::max(from, start), std::min(to, end), most,
                          breaks))
                return false;
            if (seamBends && end > from && end < to)
                breaks.push_back(end);
        }
        return true;
    }

    const ClipContent& clip_;
    const LiveTempo& tempo_;
    double startSeconds_;
};

/// A stretch of the take between two of its markers, and how far it strays from Live where it
/// strays most, as multiples of what is close enough.
struct Stretch {
    Point from;
    Point to;
    /// Too many breaks lie inside to judge it: it is halved until there are few enough.
    bool isCrowded = false;
    double off = 0.0;
    double speedGap = 0.0;
    /// Where it would best be split.
    Point split;

    [[nodiscard]] bool IsClose() const { return !isCrowded && off <= 1.0 && speedGap <= 1.0; }

    /// Crowded stretches go first, the longest first. Then one that strays from Live's sample
    /// seconds goes before one that only plays at another speed: past the cap, the take keeps to
    /// the sample before the speed.
    bool operator<(const Stretch& other) const
    {
        const auto rank = [](const Stretch& stretch) {
            if (stretch.isCrowded)
                return std::pair{2, stretch.to.elapsed - stretch.from.elapsed};
            return stretch.off > 1.0 ? std::pair{1, stretch.off} : std::pair{0, stretch.speedGap};
        };
        return rank(*this) < rank(other);
    }
};

bool IsInside(const Point& point, const Point& from, const Point& to)
{
    return std::isfinite(point.source) && point.seconds - from.seconds >= kShortestSplitSeconds &&
           to.seconds - point.seconds >= kShortestSplitSeconds;
}

/// The places between the ends of a stretch at which it is judged, in order: each break, and
/// inside each run between two of them, as that run bends one way only, a few places more.
std::vector<double> PlacesToJudge(double from, double to, std::span<const double> breaks)
{
    std::vector<double> places;
    double last = from;
    const auto addRun = [&](double end) {
        places.push_back(last);
        for (const double share : kInnerShares)
            places.push_back(last + (end - last) * share);
        last = end;
    };
    for (const double at : breaks)
        addRun(at);
    addRun(to);
    places.push_back(to);
    return places;
}

/// Nothing once the budget is spent.
std::optional<Stretch> Judge(const ClipTimeline& timeline, const Piece& piece, const Point& from,
                             const Point& to, WorkBudget& budget)
{
    Stretch stretch{.from = from, .to = to};
    const std::optional<std::vector<double>> breaks =
        timeline.BreaksBetween(piece, from.elapsed, to.elapsed, kMostJudgedBreaks);
    if (!breaks) {
        if (!budget.Spend(kJudgedPlaceWork))
            return std::nullopt;
        stretch.split = timeline.PointAt(piece, (from.elapsed + to.elapsed) / 2);
        stretch.isCrowded = IsInside(stretch.split, from, to);
        return stretch;
    }
    const std::vector<double> places = PlacesToJudge(from.elapsed, to.elapsed, *breaks);
    if (!budget.Spend(breaks->size() * kBreakWork + places.size() * kJudgedPlaceWork))
        return std::nullopt;
    const double slope = Slope(from, to);
    double farthest = -1.0;
    std::optional<Point> previous;
    for (const double place : places) {
        const Point point = place == from.elapsed ? from
                            : place == to.elapsed ? to
                                                  : timeline.PointAt(piece, place);
        if (!std::isfinite(point.source) || !std::isfinite(point.seconds))
            continue;
        const double off =
            std::abs(point.source - (from.source + slope * (point.seconds - from.seconds)));
        stretch.off = std::max(stretch.off, off / kCloseSeconds);
        if (previous && point.seconds > previous->seconds)
            stretch.speedGap =
                std::max(stretch.speedGap, SpeedGap(Slope(*previous, point), slope) / kCloseSpeed);
        if (IsInside(point, from, to) && off > farthest) {
            farthest = off;
            stretch.split = point;
        }
        previous = point;
    }
    if (farthest < 0)
        stretch.off = stretch.speedGap = 0.0;
    return stretch;
}

/// The fewest of the points between which the take runs straight.
std::vector<Point> Simplify(const std::vector<Point>& points)
{
    if (points.size() < 2)
        return points;
    std::vector<Point> kept{points.front()};
    for (const std::size_t end : StraightRunEnds(
             points.size(), [&](std::size_t i) { return Slope(points[i], points[i + 1]); }))
        kept.push_back(points[end]);
    return kept;
}

struct Trace {
    std::vector<Point> points;
    bool isThinned = false;
};

/// The fewest markers that keep the take close to Live, by splitting where it strays most; past
/// the cap, those that keep it closest. Work and memory follow the markers, not the clip's length.
/// Nothing once the budget is spent.
std::optional<Trace> TracePiece(const ClipTimeline& timeline, const Piece& piece,
                                WorkBudget& budget)
{
    Trace trace;
    if (!budget.Spend(2 * kJudgedPlaceWork))
        return std::nullopt;
    const Point start = timeline.PointAt(piece, piece.fromElapsed);
    const Point end = timeline.PointAt(piece, piece.toElapsed);
    if (!std::isfinite(start.source) || !std::isfinite(end.source) ||
        !(end.seconds > start.seconds))
        return trace;
    trace.points = {start, end};
    std::priority_queue<Stretch> straying;
    const auto consider = [&](const Point& from, const Point& to) {
        const std::optional<Stretch> stretch = Judge(timeline, piece, from, to, budget);
        if (stretch && !stretch->IsClose())
            straying.push(*stretch);
    };
    consider(start, end);
    while (!straying.empty() && trace.points.size() < kMostStretchMarkers &&
           budget.Spend(kSplitWork)) {
        const Stretch worst = straying.top();
        straying.pop();
        trace.points.push_back(worst.split);
        consider(worst.from, worst.split);
        consider(worst.split, worst.to);
    }
    if (budget.IsSpent())
        return std::nullopt;
    trace.isThinned = !straying.empty();
    std::ranges::sort(trace.points, {}, &Point::elapsed);
    trace.points = Simplify(trace.points);
    return trace;
}

/// Nothing for a piece that plays nothing, or once the budget is spent.
std::optional<TakePlan> PlanPiece(const ClipTimeline& timeline, const ClipContent& clip,
                                  const Piece& piece, WorkBudget& budget)
{
    std::optional<Trace> trace = TracePiece(timeline, piece, budget);
    if (!trace)
        return std::nullopt;
    std::vector<Point>& points = trace->points;
    const bool playsFromSampleStart = points.size() < 2;
    if (playsFromSampleStart) {
        const double from = timeline.SecondsAt(piece.fromElapsed);
        const double to = timeline.SecondsAt(piece.toElapsed);
        points = {{piece.fromElapsed, from, 0.0}, {piece.toElapsed, to, to - from}};
    }
    if (!(points.back().seconds > points.front().seconds))
        return std::nullopt;

    TakePlan plan{
        .startBeat = timeline.BeatAt(piece.fromElapsed),
        .endBeat = timeline.BeatAt(piece.toElapsed),
        .position = points.front().seconds,
        .length = points.back().seconds - points.front().seconds,
        .startOffset = points.front().source,
        .simplified = {.isThinned = trace->isThinned, .playsFromSampleStart = playsFromSampleStart},
    };
    if (piece.loops)
        plan.section =
            SampleSection{timeline.SampleAt(clip.loopStart), timeline.LoopSampleLength()};

    const double firstSpeed = Slope(points[0], points[1]);
    const bool isSteady =
        points.size() == 2 && firstSpeed >= kSlowestRate && firstSpeed <= kFastestRate;
    plan.playrate = std::isfinite(firstSpeed) && firstSpeed > 0
                        ? std::clamp(firstSpeed, kSlowestRate, kFastestRate)
                        : 1.0;
    if (!budget.Spend(kItemWork + (isSteady ? 0 : points.size() * kStretchMarkerWork)))
        return std::nullopt;
    if (isSteady)
        return plan;
    plan.stretchMarkers.reserve(points.size());
    for (const Point& point : points) {
        plan.stretchMarkers.push_back(
            {(point.seconds - plan.position) * plan.playrate, point.source});
    }
    return plan;
}

/// A loop shorter than one frame of its sample has nothing to repeat: the clip plays on instead.
bool HoldsNothingToRepeat(const ClipTimeline& timeline, const ClipContent& clip)
{
    return !(timeline.LoopLength() > 0) || !(timeline.LoopSampleLength() > clip.frameSeconds);
}

std::vector<Piece> Divide(const ClipTimeline& timeline, const ClipContent& clip)
{
    const double total = timeline.Total();
    if (!(total > 0))
        return {};
    double start = clip.loopStart + (clip.loops ? clip.startRelative : 0.0);
    if (!clip.loops || HoldsNothingToRepeat(timeline, clip))
        return {{0.0, total, start, false}};

    if (start >= clip.loopEnd)
        start = clip.loopStart + std::fmod(start - clip.loopStart, timeline.LoopLength());
    const double leadIn = clip.loopStart - start;
    if (leadIn <= 0)
        return {{0.0, total, start, true}};
    if (leadIn >= total)
        return {{0.0, total, start, false}};
    return {{0.0, leadIn, start, false}, {leadIn, total, clip.loopStart, true}};
}

} // namespace

std::optional<std::vector<TakePlan>> PlanAudioTakes(const ClipContent& clip, const LiveTempo& tempo,
                                                    WorkBudget& budget)
{
    const ClipTimeline timeline{clip, tempo};
    const bool isUnlooped = clip.loops && HoldsNothingToRepeat(timeline, clip);
    std::vector<TakePlan> plans;
    for (const Piece& piece : Divide(timeline, clip)) {
        std::optional<TakePlan> plan = PlanPiece(timeline, clip, piece, budget);
        if (budget.IsSpent())
            return std::nullopt;
        if (plan) {
            plan->simplified.isUnlooped = isUnlooped;
            plans.push_back(std::move(*plan));
        }
    }
    return plans;
}

} // namespace orvik::live
