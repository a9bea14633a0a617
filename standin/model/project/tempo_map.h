#pragma once

#include "model/project/envelope.h"

namespace standin {

struct TimeSignature {
    int numerator = 4;
    int denominator = 4;

    [[nodiscard]] double QuartersPerBeat() const { return 4.0 / denominator; }
    bool operator==(const TimeSignature&) const = default;
};

struct TempoMarker {
    double seconds = 0;
    /// Quarter notes a minute.
    double bpm = 120;
    /// A marker with a signature begins a measure.
    std::optional<TimeSignature> signature{};
    /// The tempo glides to the next marker's, evenly in time.
    bool ramps = false;
};

/// A place in the music. Beats are the signature's, so eighths in 6/8.
struct MusicalPosition {
    /// From 0.
    int measure = 0;
    double beatInMeasure = 0;
    double beatsFromStart = 0;
    TimeSignature signature{};
};

/// Converts between seconds, quarter notes and measures, in logarithmic time. The markers are the
/// points of the tempo envelope, so an edit of either shows in both.
class TempoMap {
public:
    explicit TempoMap(Track& master);

    [[nodiscard]] Envelope& Curve() { return curve_; }
    [[nodiscard]] const Envelope& Curve() const { return curve_; }

    /// What holds before the first marker.
    [[nodiscard]] double BaseBpm() const { return baseBpm_; }
    [[nodiscard]] TimeSignature BaseSignature() const { return baseSignature_; }
    void SetBase(double bpm, TimeSignature signature);

    [[nodiscard]] int MarkerCount() const { return static_cast<int>(curve_.points.size()); }
    [[nodiscard]] TempoMarker Marker(int index) const;
    /// Adds a marker after any at the same time. It and all others stay on their beats, so it moves
    /// in time when the marker before it ramps. Constant time at the end of the map.
    void AddMarker(const TempoMarker& marker);
    void SetMarker(int index, const TempoMarker& marker);
    void RemoveMarker(int index);

    [[nodiscard]] double TimeToQuarters(double seconds) const;
    [[nodiscard]] double QuartersToTime(double quarters) const;
    [[nodiscard]] double BpmAt(double seconds) const;
    [[nodiscard]] MusicalPosition PositionAt(double seconds) const;
    /// The time of a beat counted from the start of a measure.
    [[nodiscard]] double MeasureToTime(int measure, double beats = 0) const;
    /// The time of a beat counted from the start of the project.
    [[nodiscard]] double BeatsToTime(double beats) const;

private:
    /// A run of measures with one signature, and where it begins.
    struct Meter {
        TimeSignature signature{};
        double quarters = 0;
        double beats = 0;
        int measure = 0;
        /// The first segment that it holds in.
        std::size_t segment = 0;

        /// The run that cuts this one short; an unfinished measure counts as a whole one.
        [[nodiscard]] Meter FollowedBy(TimeSignature next, double atQuarters) const;
    };

    /// The stretch from one marker to the next. The first lies before all markers, so marker i
    /// begins segment i + 1. Its tempo is its marker's, so only where it begins is kept: a map of
    /// a million markers holds no more than the host's would.
    struct Segment {
        double seconds = 0;
        double quarters = 0;
    };

    /// How the tempo moves over a segment.
    struct Slope {
        double bpm = 0;
        double bpmPerSecond = 0;
    };

    /// What stays as it is when segments are worked out again.
    enum class Anchor { Time, Beat };

    const std::vector<Segment>& Segments() const;
    void Recompute(std::size_t firstMarker, Anchor anchor) const;
    void Retime(std::size_t firstMarker);
    template <class Key>
    std::size_t SegmentAt(double position, Key key) const;
    /// The tempo at the start of a segment, from its marker.
    [[nodiscard]] double BpmOf(std::size_t segment) const;
    [[nodiscard]] Slope SlopeOf(std::size_t segment) const;
    /// The last run of measures that begins at or before where `key` reaches the position.
    template <class Key>
    const Meter& MeterAt(double position, Key key) const;

    Envelope curve_;
    double baseBpm_ = 120;
    TimeSignature baseSignature_;
    mutable std::vector<Segment> segments_;
    /// In order; the first holds from the start.
    mutable std::vector<Meter> meters_;
    mutable std::uint64_t segmentsRevision_ = 0;
};

} // namespace standin
