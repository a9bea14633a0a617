#include "live_import/clip_playback.h"

#include <algorithm>
#include <cmath>

namespace orvik::live {
namespace {

/// How far a take may stray from what Live plays, in seconds of the sample and in speed.
constexpr double kCloseSeconds = 0.0001;
constexpr double kCloseSpeed = 0.0005;

/// Where the tempo bends continuously, the take is cut this finely at most.
constexpr int kDeepestSplit = 14;
constexpr double kShortestSplitSeconds = 0.001;

/// A set that asks for more bends than this gets a coarser take, not a flood of markers.
constexpr std::size_t kMostBends = 4096;
constexpr std::size_t kMostMarkers = 2 * kMostBends;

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
    double seconds = 0.0;
    double source = 0.0;
};

double Slope(const Point& from, const Point& to)
{
    return (to.source - from.source) / (to.seconds - from.seconds);
}

bool AreCloseSpeeds(double first, double second)
{
    return std::abs(first - second) <= kCloseSpeed * std::max(std::abs(first), std::abs(second));
}

class ClipTimeline {
public:
    ClipTimeline(const ClipContent& clip, const SongClock& clock)
        : clip_(clip), clock_(clock), startSeconds_(clock.secondsAt(clip.start))
    {}

    [[nodiscard]] double SecondsAt(double elapsed) const
    {
        return clip_.isWarped ? clock_.secondsAt(clip_.start + elapsed) : startSeconds_ + elapsed;
    }

    [[nodiscard]] double ElapsedAt(double seconds) const
    {
        return clip_.isWarped ? clock_.beatAt(seconds) - clip_.start : seconds - startSeconds_;
    }

    [[nodiscard]] double BeatAt(double elapsed) const
    {
        return clip_.isWarped ? clip_.start + elapsed : clock_.beatAt(startSeconds_ + elapsed);
    }

    [[nodiscard]] double Total() const
    {
        return clip_.isWarped ? clip_.end - clip_.start
                              : clock_.secondsAt(clip_.end) - startSeconds_;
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

    /// Where the speed may change: pass by pass, the ends of the passes and the bends of the warp.
    [[nodiscard]] std::vector<double> Breaks(const Piece& piece) const
    {
        std::vector<double> breaks{piece.fromElapsed};
        const auto addBends = [&](double passStart, double from, double to) {
            if (!clip_.isWarped)
                return;
            for (const double bend : clip_.warp.BendsBetween(from, to)) {
                if (breaks.size() < kMostBends)
                    breaks.push_back(passStart + bend - from);
            }
        };
        const double length = piece.toElapsed - piece.fromElapsed;
        if (!piece.loops) {
            addBends(piece.fromElapsed, piece.contentStart, piece.contentStart + length);
        } else {
            double passStart = piece.fromElapsed;
            double from = piece.contentStart;
            while (passStart < piece.toElapsed && breaks.size() < kMostBends) {
                addBends(passStart, from, clip_.loopEnd);
                passStart += clip_.loopEnd - from;
                from = clip_.loopStart;
                breaks.push_back(passStart);
            }
        }
        std::erase_if(breaks, [&](double at) { return at >= piece.toElapsed; });
        breaks.push_back(piece.toElapsed);
        std::ranges::sort(breaks);
        return breaks;
    }

private:
    const ClipContent& clip_;
    const SongClock& clock_;
    double startSeconds_;
};

/// Where the song's tempo bends between two points, the points between them that keep the take
/// within reach of the clip.
void Refine(const ClipTimeline& timeline, const Piece& piece, const Point& from, const Point& to,
            int depth, std::vector<Point>& points)
{
    const double seconds = (from.seconds + to.seconds) / 2;
    if (depth >= kDeepestSplit || to.seconds - from.seconds < kShortestSplitSeconds)
        return;
    const Point middle{seconds, timeline.SourceAt(piece, timeline.ElapsedAt(seconds))};
    if (!std::isfinite(middle.source))
        return;
    const bool isStraight =
        std::abs(middle.source - (from.source + to.source) / 2) <= kCloseSeconds &&
        AreCloseSpeeds(Slope(from, middle), Slope(middle, to));
    if (isStraight)
        return;
    Refine(timeline, piece, from, middle, depth + 1, points);
    points.push_back(middle);
    Refine(timeline, piece, middle, to, depth + 1, points);
}

/// The fewest of the points between which the take runs straight: a run of segments whose speeds
/// differ by less than this is one.
std::vector<Point> Simplify(const std::vector<Point>& points)
{
    constexpr double kSameSpeed = 1e-6;
    if (points.size() < 2)
        return points;
    std::vector<Point> kept{points.front()};
    std::size_t to = 1;
    while (to < points.size()) {
        double slowest = Slope(points[to - 1], points[to]);
        double fastest = slowest;
        for (; to + 1 < points.size(); ++to) {
            const double next = Slope(points[to], points[to + 1]);
            const double low = std::min(slowest, next);
            const double high = std::max(fastest, next);
            if (high - low > kSameSpeed * std::max(std::abs(low), std::abs(high)))
                break;
            slowest = low;
            fastest = high;
        }
        kept.push_back(points[to]);
        ++to;
    }
    return kept;
}

/// Every so many of the points, and the last.
std::vector<Point> Thin(std::vector<Point> points)
{
    if (points.size() <= kMostMarkers)
        return points;
    const std::size_t step = (points.size() + kMostMarkers - 1) / kMostMarkers;
    std::vector<Point> kept;
    for (std::size_t i = 0; i + 1 < points.size(); i += step)
        kept.push_back(points[i]);
    kept.push_back(points.back());
    return kept;
}

std::vector<Point> TracePiece(const ClipTimeline& timeline, const Piece& piece)
{
    std::vector<Point> points;
    for (const double elapsed : timeline.Breaks(piece)) {
        const Point point{timeline.SecondsAt(elapsed), timeline.SourceAt(piece, elapsed)};
        if (!std::isfinite(point.source) ||
            (!points.empty() && point.seconds <= points.back().seconds))
            continue;
        if (!points.empty())
            Refine(timeline, piece, Point{points.back()}, point, 0, points);
        points.push_back(point);
    }
    return points;
}

std::optional<TakePlan> PlanPiece(const ClipTimeline& timeline, const ClipContent& clip,
                                  const Piece& piece)
{
    std::vector<Point> points = Thin(Simplify(TracePiece(timeline, piece)));
    // A warp so steep that its seconds overflow plays the sample from its start.
    if (points.size() < 2) {
        const double from = timeline.SecondsAt(piece.fromElapsed);
        const double to = timeline.SecondsAt(piece.toElapsed);
        points = {{from, 0.0}, {to, to - from}};
    }
    if (!(points.back().seconds > points.front().seconds))
        return std::nullopt;

    TakePlan plan{
        .startBeat = timeline.BeatAt(piece.fromElapsed),
        .endBeat = timeline.BeatAt(piece.toElapsed),
        .position = points.front().seconds,
        .length = points.back().seconds - points.front().seconds,
        .startOffset = points.front().source,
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
    if (isSteady)
        return plan;
    for (const Point& point : points) {
        plan.stretchMarkers.push_back(
            {(point.seconds - plan.position) * plan.playrate, point.source});
    }
    return plan;
}

std::vector<Piece> Divide(const ClipTimeline& timeline, const ClipContent& clip)
{
    const double total = timeline.Total();
    if (!(total > 0))
        return {};
    double start = clip.loopStart + (clip.loops ? clip.startRelative : 0.0);
    if (!clip.loops || timeline.LoopLength() <= 0 ||
        timeline.LoopSampleLength() <= clip.frameSeconds)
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

std::vector<TakePlan> PlanAudioTakes(const ClipContent& clip, const SongClock& clock)
{
    const ClipTimeline timeline{clip, clock};
    std::vector<TakePlan> plans;
    for (const Piece& piece : Divide(timeline, clip)) {
        if (auto plan = PlanPiece(timeline, clip, piece))
            plans.push_back(std::move(*plan));
    }
    return plans;
}

} // namespace orvik::live
