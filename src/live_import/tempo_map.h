#pragma once

#include "live_import/live_set.h"
#include "live_import/live_tempo.h"

#include <optional>
#include <span>
#include <vector>

// Live's beats are quarter notes, whatever the time signature.

namespace orvik::live {

struct TimeSignatureEntry {
    int numerator = 0;
    int denominator = 0;
};

/// What the host takes for "the time signature stays".
constexpr TimeSignatureEntry kSameSignature{-1, -1};

struct TempoEvent {
    double beat = 0.0;
    double bpm = 0.0;
    TimeSignatureEntry signature = kSameSignature;
    /// The tempo glides to the next event's.
    bool ramps = false;
};

struct ImportedTempo {
    /// The project's markers, in order of time.
    std::vector<TempoEvent> events;
    /// What the markers follow: where the set has no tempo that can be read, the host's default.
    LiveTempo live;
};

/// Gives the project the set's tempo and time signatures, cutting Live's ramps into the host's.
ImportedTempo ImportTempoMap(const LiveSet& set);

/// The tempo of the last event up to the beat, regardless of a ramp. Always positive.
double TempoAtBeat(std::span<const TempoEvent> events, double beat);

/// The project time of a beat.
double SecondsAt(double beat);

double SecondsBetween(double startBeat, double endBeat);

constexpr double BeatsToSeconds(double beats, double bpm)
{
    return beats * 60.0 / bpm;
}

/// The first of the project's tempo markers that lies within half a millisecond.
std::optional<int> FindTempoMarkerAtTime(double seconds);

/// The last of the project's tempo markers that lies before the time, or -1.
int FindTempoMarkerBefore(double seconds);

} // namespace orvik::live
