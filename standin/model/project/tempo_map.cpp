/*
 * Converts between seconds, quarter notes, beats and measures over tempo markers stored as the
 * points of an envelope. The segments and meters are a cache of those points: segment 0 carries
 * the base tempo, and segment i + 1 starts at point i. Segments() rebuilds the cache from the
 * points' times when it is stale, whereas edits to a marker hold the beats of the later markers
 * and move their times through Retime. SlopeOf and BpmOf don't refresh the cache, so a lookup has
 * to come first.
 */
#include "model/project/tempo_map.h"

#include "model/project/lists.h"
#include "model/project/tokens.h"

#include <cmath>

namespace standin {
namespace {

constexpr double kSecondsPerMinute = 60;
constexpr double kSlowestBpm = 0.001;
constexpr int kDenominatorFactor = 65536;

/// Times that went through a conversion and back still count as equal within this many seconds.
constexpr double kSameTime = 1e-9;
/// The share of a measure by which a position may miss a bar line and still lie on it.
constexpr double kOnBarLine = 1e-9;

std::optional<TimeSignature> SignatureOf(const EnvelopePoint& point)
{
    // The numerator is in the low 16 bits and the denominator above them: 3/4 is stored as 3 + 4 *
    // 65536 = 262147. A stored 0 means that the marker leaves the signature alone.
    const TimeSignature signature{point.signature % kDenominatorFactor,
                                  point.signature / kDenominatorFactor};
    return signature.numerator > 0 && signature.denominator > 0 ? std::optional{signature}
                                                                : std::nullopt;
}

void Assign(EnvelopePoint& point, const TempoMarker& marker)
{
    const auto signature = marker.signature.value_or(TimeSignature{0, 0});
    point.time = std::max(marker.seconds, 0.0);
    point.value = marker.bpm;
    point.shape = marker.ramps ? point_shape::kLinear : point_shape::kSquare;
    point.signature = signature.numerator + signature.denominator * kDenominatorFactor;
}

} // namespace

TempoMap::TempoMap(Track& master) : curve_({.track = &master}, "<TEMPOENVEX")
{
    curve_.listed = true;
    curve_.inOwnLane = false;
    curve_.defaultShape = point_shape::kSquare;
}

void TempoMap::SetBase(double bpm, TimeSignature signature)
{
    // The tempo is a divisor in QuartersToTime and Recompute, so it must stay above zero.
    baseBpm_ = std::max(bpm, kSlowestBpm);
    baseSignature_ = {std::max(signature.numerator, 1), std::max(signature.denominator, 1)};
    curve_.PointsChanged();
}

TempoMarker TempoMap::Marker(int index) const
{
    const EnvelopePoint& point = *ElementAt(curve_.points, index);
    return {point.time, point.value, SignatureOf(point), point.shape == point_shape::kLinear};
}

void TempoMap::AddMarker(const TempoMarker& marker)
{
    EnvelopePoint point;
    Assign(point, marker);
    // The segment that holds the new time has the same index as the place where the point belongs.
    // The tolerance puts a marker behind one that already lies at that time.
    const std::size_t index = SegmentAt(point.time + kSameTime, &Segment::seconds);
    const Segment& before = segments_[index];
    const bool coincides = point.time <= before.seconds + kSameTime;
    // The beat has to be worked out before the point goes in, since the conversion relies on
    // points and segments that match.
    const Segment segment{.quarters = coincides ? before.quarters : TimeToQuarters(point.time)};

    curve_.active = true;
    curve_.points.insert(curve_.points.begin() + static_cast<std::ptrdiff_t>(index),
                         std::move(point));
    // The segments outnumber the points by one, so they would grow a marker before them, and then
    // both the points' old and new room would be held beside the segments' new room. Grown with
    // the points, they never hold more than their share of the host's memory at once.
    segments_.reserve(curve_.points.capacity() + 1);
    segments_.insert(segments_.begin() + static_cast<std::ptrdiff_t>(index) + 1, segment);
    // Later markers keep their beats. With a base of 120 BPM and a marker at 4 s (quarter 8), a
    // new 60 BPM marker at 2 s (quarter 4) pushes the old one to 6 s.
    Retime(index);
}

void TempoMap::SetMarker(int index, const TempoMarker& marker)
{
    EnvelopePoint& point = *ElementAt(curve_.points, index);
    // A marker that moves may need another place in the order, so it is taken out and added anew,
    // and its index can change.
    if (std::abs(point.time - marker.seconds) > kSameTime) {
        RemoveMarker(index);
        AddMarker(marker);
        return;
    }
    // The cache must be current before the point changes, because the beats that Retime holds can
    // only come from the old tempos.
    Segments();
    Assign(point, marker);
    Retime(static_cast<std::size_t>(index));
}

void TempoMap::RemoveMarker(int index)
{
    Segments();
    curve_.points.erase(curve_.points.begin() + index);
    // Segment 0 belongs to no marker, hence the extra one.
    segments_.erase(segments_.begin() + index + 1);
    Retime(static_cast<std::size_t>(index));
}

double TempoMap::TimeToQuarters(double seconds) const
{
    const std::size_t index = SegmentAt(seconds, &Segment::seconds);
    const Segment& segment = segments_[index];
    const Slope slope = SlopeOf(index);
    const double elapsed = seconds - segment.seconds;
    // The tempo changes linearly, so its mean over the elapsed time gives the quarters. A ramp
    // from 60 to 120 BPM over 2 s yields 2 * 90 / 60 = 3.
    return segment.quarters +
           elapsed * (slope.bpm + slope.bpmPerSecond * elapsed / 2) / kSecondsPerMinute;
}

double TempoMap::QuartersToTime(double quarters) const
{
    const std::size_t index = SegmentAt(quarters, &Segment::quarters);
    const Segment& segment = segments_[index];
    const Slope slope = SlopeOf(index);
    const double area = (quarters - segment.quarters) * kSecondsPerMinute;
    if (slope.bpmPerSecond == 0)
        return segment.seconds + area / slope.bpm;
    // Solves the ramp for its tempo at the target: 3 quarters from 60 BPM, rising by 30 per
    // second, give sqrt(3600 + 2 * 30 * 180) = 120, and then 360 / 180 = 2 s. Dividing by the sum
    // of the tempos stays accurate for very small slopes, and the maximum keeps the root's
    // argument from going negative.
    const double finalBpm =
        std::sqrt(std::max(slope.bpm * slope.bpm + 2 * slope.bpmPerSecond * area, 0.0));
    return segment.seconds + 2 * area / (slope.bpm + finalBpm);
}

double TempoMap::BpmAt(double seconds) const
{
    const std::size_t index = SegmentAt(seconds + kSameTime, &Segment::seconds);
    const Slope slope = SlopeOf(index);
    return slope.bpm + slope.bpmPerSecond * (seconds - segments_[index].seconds);
}

MusicalPosition TempoMap::PositionAt(double seconds) const
{
    const Meter& meter = MeterAt(
        static_cast<double>(SegmentAt(seconds + kSameTime, &Segment::seconds)), &Meter::segment);
    const double beats =
        (TimeToQuarters(seconds) - meter.quarters) / meter.signature.QuartersPerBeat();
    // A position a rounding error short of a bar line counts as on it: 7.999999999 beats in 4/4
    // give measure 2, and the slightly negative rest becomes 0 below.
    const double measures = std::floor(beats / meter.signature.numerator + kOnBarLine);
    return {ToInteger(meter.measure + measures),
            std::max(beats - measures * meter.signature.numerator, 0.0), meter.beats + beats,
            meter.signature};
}

double TempoMap::MeasureToTime(int measure, double beats) const
{
    const Meter& meter = MeterAt(measure, &Meter::measure);
    // Measures count from the one where the meter starts: in a 3/4 meter from measure 4, measure 6
    // and beat 1 lie 2 * 3 + 1 = 7 beats in.
    const double intoMeter =
        (static_cast<double>(measure) - meter.measure) * meter.signature.numerator + beats;
    return QuartersToTime(meter.quarters + intoMeter * meter.signature.QuartersPerBeat());
}

double TempoMap::BeatsToTime(double beats) const
{
    const Meter& meter = MeterAt(beats, &Meter::beats);
    return QuartersToTime(meter.quarters +
                          (beats - meter.beats) * meter.signature.QuartersPerBeat());
}

const std::vector<TempoMap::Segment>& TempoMap::Segments() const
{
    // The count is compared as well as the revision, since the code below indexes both vectors on
    // the footing that there is one more segment than points.
    if (segmentsRevision_ != curve_.revision || segments_.size() != curve_.points.size() + 1) {
        segments_.assign(curve_.points.size() + 1, {});
        meters_.assign(1, {baseSignature_});
        Recompute(0, Anchor::Time);
        segmentsRevision_ = curve_.revision;
    }
    return segments_;
}

double TempoMap::BpmOf(std::size_t segment) const
{
    return segment == 0 ? baseBpm_ : std::max(curve_.points[segment - 1].value, kSlowestBpm);
}

TempoMap::Slope TempoMap::SlopeOf(std::size_t segment) const
{
    const double bpm = BpmOf(segment);
    // The tempo is constant before the first marker, after the last one, and behind a marker that
    // isn't linear.
    if (segment == 0 || segment + 1 >= segments_.size() ||
        curve_.points[segment - 1].shape != point_shape::kLinear)
        return {bpm, 0};
    const double duration = segments_[segment + 1].seconds - segments_[segment].seconds;
    return {bpm, duration > 0 ? (BpmOf(segment + 1) - bpm) / duration : 0};
}

void TempoMap::Recompute(std::size_t firstMarker, Anchor anchor) const
{
    const auto& points = curve_.points;
    // Meters of the markers about to be recomputed are dropped, or they would be added twice. The
    // base meter always stays, so back() is valid.
    while (meters_.size() > 1 && meters_.back().segment > firstMarker)
        meters_.pop_back();
    for (std::size_t i = firstMarker; i < points.size(); ++i) {
        const Segment& previous = segments_[i];
        Segment& segment = segments_[i + 1];
        // Segment i starts at point i - 1, so that point's shape decides whether the tempo ramps
        // towards point i.
        const bool ramps = i > 0 && points[i - 1].shape == point_shape::kLinear;
        const double meanBpm = ramps ? (BpmOf(i) + BpmOf(i + 1)) / 2 : BpmOf(i);

        if (anchor == Anchor::Time) {
            // A point earlier than its predecessor is treated as simultaneous, which keeps the
            // segments sorted for the binary searches.
            segment.seconds = std::max(points[i].time, previous.seconds);
            segment.quarters = previous.quarters +
                               (segment.seconds - previous.seconds) * meanBpm / kSecondsPerMinute;
        } else {
            segment.seconds = previous.seconds +
                              (segment.quarters - previous.quarters) * kSecondsPerMinute / meanBpm;
        }

        if (const auto signature = SignatureOf(points[i])) {
            meters_.push_back(meters_.back().FollowedBy(*signature, segment.quarters));
            meters_.back().segment = i + 1;
        }
    }
}

TempoMap::Meter TempoMap::Meter::FollowedBy(TimeSignature next, double atQuarters) const
{
    // Project files round their times, so a bar line is met less closely here than elsewhere.
    constexpr double kTolerance = 1e-6;
    // A signature change starts a new measure even in the middle of a bar: after 6 beats of 4/4
    // the length is 1.5 bars, which rounds up to 2.
    const double length = (atQuarters - quarters) / signature.QuartersPerBeat();
    return {next, atQuarters, beats + length,
            ToInteger(measure + std::ceil(length / signature.numerator - kTolerance))};
}

void TempoMap::Retime(std::size_t firstMarker)
{
    Recompute(firstMarker, Anchor::Beat);
    for (std::size_t i = firstMarker; i < curve_.points.size(); ++i) {
        double& time = curve_.points[i].time;
        // Times that differ only by rounding are left as they are, so repeated edits don't make
        // them drift.
        if (std::abs(time - segments_[i + 1].seconds) > kSameTime)
            time = segments_[i + 1].seconds;
        if (i > 0)
            time = std::max(time, curve_.points[i - 1].time);
    }
    curve_.PointsChanged();
    // Adopting the new revision stops Segments() from rebuilding out of the times, which would
    // discard the beats just held.
    segmentsRevision_ = curve_.revision;
}

template <class Key>
std::size_t TempoMap::SegmentAt(double position, Key key) const
{
    const auto& segments = Segments();
    // The search skips segment 0, so a position before the first marker, even a negative one,
    // falls to the base tempo. Where several segments start at the same position, the last one
    // wins.
    const auto after =
        std::partition_point(segments.begin() + 1, segments.end(), [&](const Segment& segment) {
            return std::invoke(key, segment) <= position;
        });
    return static_cast<std::size_t>(after - segments.begin()) - 1;
}

template <class Key>
const TempoMap::Meter& TempoMap::MeterAt(double position, Key key) const
{
    Segments();
    // The search starts at the second meter, so the element before its result always exists.
    return std::partition_point(meters_.begin() + 1, meters_.end(), [&](const Meter& meter) {
        return std::invoke(key, meter) <= position;
    })[-1];
}

} // namespace standin
