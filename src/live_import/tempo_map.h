#pragma once

#include "live_import/live_set.h"
#include "live_import/live_tempo.h"
#include "live_import/tempo_ramps.h"
#include "live_import/work_budget.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// Live's beats are quarter notes, whatever the time signature.

namespace orvik::live {

/// Small, as the plan holds one beside each of what may be a million markers.
struct TimeSignatureEntry {
    std::int16_t numerator = 0;
    std::int16_t denominator = 0;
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

/// The set's tempo and time signatures as the project will have them, read before anything is
/// built.
struct TempoPlan {
    /// The project's markers in order of time: Live's ramps cut into the host's.
    std::vector<TempoEvent> events;
    /// What the markers follow: where the set has no tempo that can be read, the host's default.
    LiveTempo live;
    /// The project starts at the tempo of the first marker rather than its own.
    bool setsTempo = false;
    /// Where the markers cannot keep to Live's time.
    std::vector<StrayingRamp> strayingRamps;
};

/// Spends the work of planning, each marker among it, from the budget. Nothing once it is spent.
/// The set's tempo events are read into the plan and taken out of its document, which in a set of
/// many tempo points they are most of: nothing reads them again.
std::optional<TempoPlan> PlanTempoMap(LiveSet& set, WorkBudget& budget);

/// Gives the project the planned tempo and time signatures.
void ApplyTempoMap(const TempoPlan& plan);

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
