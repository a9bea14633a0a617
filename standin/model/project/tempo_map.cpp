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
    const Segment& before = SegmentAt(point.time + kSameTime, &Segment::seconds);
    const bool coincides = point.time <= before.seconds + kSameTime;
    const Segment segment{.quarters = coincides ? before.quarters : TimeToQuarters(point.time)};
    const std::ptrdiff_t index = &before - segments_.data();

    curve_.active = true;
    curve_.points.insert(curve_.points.begin() + index, std::move(point));
    segments_.insert(segments_.begin() + index + 1, segment);
    Retime(static_cast<std::size_t>(index));
}

void TempoMap::SetMarker(int index, const TempoMarker& marker)
{
    EnvelopePoint& point = *ElementAt(curve_.points, index);
    if (std::abs(point.time - marker.seconds) > kSameTime) {
        RemoveMarker(index);
        AddMarker(marker);
        return;
    }
    Segments();
    Assign(point, marker);
    Retime(static_cast<std::size_t>(index));
}

void TempoMap::RemoveMarker(int index)
{
    Segments();
    curve_.points.erase(curve_.points.begin() + index);
    segments_.erase(segments_.begin() + index + 1);
    Retime(static_cast<std::size_t>(index));
}

double TempoMap::TimeToQuarters(double seconds) const
{
    const Segment& segment = SegmentAt(seconds, &Segment::seconds);
    const double elapsed = seconds - segment.seconds;
    return segment.quarters +
           elapsed * (segment.bpm + segment.bpmPerSecond * elapsed / 2) / kSecondsPerMinute;
}

double TempoMap::QuartersToTime(double quarters) const
{
    const Segment& segment = SegmentAt(quarters, &Segment::quarters);
    const double area = (quarters - segment.quarters) * kSecondsPerMinute;
    if (segment.bpmPerSecond == 0)
        return segment.seconds + area / segment.bpm;
    const double finalBpm =
        std::sqrt(std::max(segment.bpm * segment.bpm + 2 * segment.bpmPerSecond * area, 0.0));
    return segment.seconds + 2 * area / (segment.bpm + finalBpm);
}

double TempoMap::BpmAt(double seconds) const
{
    const Segment& segment = SegmentAt(seconds + kSameTime, &Segment::seconds);
    return segment.bpm + segment.bpmPerSecond * (seconds - segment.seconds);
}

MusicalPosition TempoMap::PositionAt(double seconds) const
{
    const Meter& meter = SegmentAt(seconds + kSameTime, &Segment::seconds).meter;
    const double beats =
        (TimeToQuarters(seconds) - meter.quarters) / meter.signature.QuartersPerBeat();
    const double measures = std::floor(beats / meter.signature.numerator + kOnBarLine);
    return {ToInteger(meter.measure + measures),
            std::max(beats - measures * meter.signature.numerator, 0.0), meter.beats + beats,
            meter.signature};
}

double TempoMap::MeasureToTime(int measure, double beats) const
{
    const Meter& meter =
        SegmentAt(measure, [](const Segment& segment) { return segment.meter.measure; }).meter;
    const double intoMeter =
        (static_cast<double>(measure) - meter.measure) * meter.signature.numerator + beats;
    return QuartersToTime(meter.quarters + intoMeter * meter.signature.QuartersPerBeat());
}

double TempoMap::BeatsToTime(double beats) const
{
    const Meter& meter =
        SegmentAt(beats, [](const Segment& segment) { return segment.meter.beats; }).meter;
    return QuartersToTime(meter.quarters +
                          (beats - meter.beats) * meter.signature.QuartersPerBeat());
}

const std::vector<TempoMap::Segment>& TempoMap::Segments() const
{
    if (segmentsRevision_ != curve_.revision || segments_.size() != curve_.points.size() + 1) {
        segments_.assign(curve_.points.size() + 1, {.bpm = baseBpm_, .meter = {baseSignature_}});
        Recompute(0, Anchor::Time);
        segmentsRevision_ = curve_.revision;
    }
    return segments_;
}

void TempoMap::Recompute(std::size_t firstMarker, Anchor anchor) const
{
    const auto& points = curve_.points;
    for (std::size_t i = firstMarker; i < points.size(); ++i) {
        Segment& previous = segments_[i];
        Segment& segment = segments_[i + 1];
        segment.bpm = std::max(points[i].value, kSlowestBpm);
        const bool ramps = i > 0 && points[i - 1].shape == point_shape::kLinear;
        const double meanBpm = ramps ? (previous.bpm + segment.bpm) / 2 : previous.bpm;

        if (anchor == Anchor::Time) {
            segment.seconds = std::max(points[i].time, previous.seconds);
            segment.quarters = previous.quarters +
                               (segment.seconds - previous.seconds) * meanBpm / kSecondsPerMinute;
        } else {
            segment.seconds = previous.seconds +
                              (segment.quarters - previous.quarters) * kSecondsPerMinute / meanBpm;
        }
        const double duration = segment.seconds - previous.seconds;
        previous.bpmPerSecond = ramps && duration > 0 ? (segment.bpm - previous.bpm) / duration : 0;

        const auto signature = SignatureOf(points[i]);
        segment.meter =
            signature ? previous.meter.FollowedBy(*signature, segment.quarters) : previous.meter;
    }
    segments_.back().bpmPerSecond = 0;
}

TempoMap::Meter TempoMap::Meter::FollowedBy(TimeSignature next, double atQuarters) const
{
    // Project files round their times, so a bar line is met less closely here than elsewhere.
    constexpr double kTolerance = 1e-6;
    const double length = (atQuarters - quarters) / signature.QuartersPerBeat();
    return {next, atQuarters, beats + length,
            ToInteger(measure + std::ceil(length / signature.numerator - kTolerance))};
}

void TempoMap::Retime(std::size_t firstMarker)
{
    Recompute(firstMarker, Anchor::Beat);
    for (std::size_t i = firstMarker; i < curve_.points.size(); ++i) {
        double& time = curve_.points[i].time;
        if (std::abs(time - segments_[i + 1].seconds) > kSameTime)
            time = segments_[i + 1].seconds;
        if (i > 0)
            time = std::max(time, curve_.points[i - 1].time);
    }
    curve_.PointsChanged();
    segmentsRevision_ = curve_.revision;
}

template <class Key>
const TempoMap::Segment& TempoMap::SegmentAt(double position, Key key) const
{
    const auto& segments = Segments();
    return std::partition_point(segments.begin() + 1, segments.end(), [&](const Segment& segment) {
        return std::invoke(key, segment) <= position;
    })[-1];
}

} // namespace standin
