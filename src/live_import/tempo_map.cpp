#include "live_import/tempo_map.h"

#include "base/numbers.h"
#include "live_import/automation.h"
#include "live_import/tempo_ramps.h"
#include "live_import/values.h"
#include "live_import/xml_readers.h"
#include "platform/reaper/functions.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <ranges>

namespace orvik::live {
namespace {

constexpr double kDefaultBpm = 120.0;

constexpr int kNumeratorCount = 99;
constexpr int kDenominatorCount = 5;

/// Live stores a time signature as an index into this: 1/1 to 99/1, then 1/2, and so on to 99/16.
constexpr auto BuildTimeSignatureTable()
{
    std::array<TimeSignatureEntry, kNumeratorCount * kDenominatorCount> table;
    for (int i = 0; i < std::ssize(table); ++i)
        table[i] = {static_cast<std::int16_t>(i % kNumeratorCount + 1),
                    static_cast<std::int16_t>(1 << (i / kNumeratorCount))};
    return table;
}

constexpr auto kTimeSignatureTable = BuildTimeSignatureTable();

std::optional<TimeSignatureEntry> ReadSignature(pugi::xml_node event)
{
    const std::optional<int> index = ReadIndex(event);
    if (!index || !IsIndexInRange(*index, std::ssize(kTimeSignatureTable)))
        return std::nullopt;
    return kTimeSignatureTable[*index];
}

std::optional<double> ReadBpm(pugi::xml_node event)
{
    const double bpm = ReadNumber(event);
    if (bpm <= 0.0)
        return std::nullopt;
    return std::clamp(bpm, kSlowestBpm, kFastestBpm);
}

double ReadPlace(pugi::xml_node event)
{
    return std::max(ReadBeats(event, "Time"), 0.0);
}

/// Live's tempo at a beat, from the points at or before it, sorted by beat: the last point's, or a
/// value on the ramp to the next.
double LiveBpmAt(std::span<const TempoPoint> points, double beat)
{
    if (points.empty())
        return kDefaultBpm;
    const auto next = std::ranges::upper_bound(points, beat, {}, &TempoPoint::beat);
    if (next == points.begin())
        return next->bpm;
    const TempoPoint& last = *std::prev(next);
    if (next == points.end())
        return last.bpm;
    return last.bpm + (next->bpm - last.bpm) * (beat - last.beat) / (next->beat - last.beat);
}

/// Keeps the order of elements at one beat. A set lists its events in order, which costs a look.
template <class Element>
void SortByBeat(std::vector<Element>& elements, double Element::*beat)
{
    if (!std::ranges::is_sorted(elements, {}, beat))
        std::ranges::stable_sort(elements, {}, beat);
}

struct SignatureChange {
    double beat = 0.0;
    TimeSignatureEntry signature;
};

/// In order of beats. A change that names no signature of the table is left out.
std::vector<SignatureChange> ReadSignatureChanges(pugi::xml_node signatures)
{
    std::vector<SignatureChange> changes;
    for (const pugi::xml_node event : signatures.children()) {
        if (const std::optional<TimeSignatureEntry> signature = ReadSignature(event))
            changes.push_back({.beat = ReadPlace(event), .signature = *signature});
    }
    SortByBeat(changes, &SignatureChange::beat);
    return changes;
}

std::optional<TempoPlan> MergeEvents(pugi::xml_node tempos, pugi::xml_node signatures,
                                     WorkBudget& budget)
{
    std::vector<TempoPoint> tempoPoints;
    for (const pugi::xml_node event : tempos.children()) {
        if (const std::optional<double> bpm = ReadBpm(event))
            tempoPoints.push_back({.beat = ReadPlace(event), .bpm = *bpm});
    }
    // A set of many tempo points is mostly their events, which nothing reads again.
    tempos.remove_children();
    // The two points of a sudden change share a beat, and only their order tells them apart.
    SortByBeat(tempoPoints, &TempoPoint::beat);

    // A change of signature becomes a point on Live's curve, after the tempo points of its beat.
    const std::vector<SignatureChange> changes = ReadSignatureChanges(signatures);
    std::vector<TempoPoint> livePoints;
    std::vector<TimeSignatureEntry> signatureOf;
    livePoints.reserve(tempoPoints.size() + changes.size());
    signatureOf.reserve(tempoPoints.size() + changes.size());
    std::size_t next = 0;
    const auto takeTempoPointsUpTo = [&](double beat) {
        for (; next < tempoPoints.size() && tempoPoints[next].beat <= beat; ++next) {
            livePoints.push_back(tempoPoints[next]);
            signatureOf.push_back(kSameSignature);
        }
    };
    for (const SignatureChange& change : changes) {
        takeTempoPointsUpTo(change.beat + kSamePlace);
        livePoints.push_back({.beat = change.beat, .bpm = LiveBpmAt(tempoPoints, change.beat)});
        signatureOf.push_back(change.signature);
    }
    takeTempoPointsUpTo(std::numeric_limits<double>::infinity());

    // Without a point the project keeps its own tempo, which the default curve is.
    TempoPlan plan;
    if (livePoints.empty())
        return plan;
    plan.live = LiveTempo{livePoints};
    std::optional<HostTempoMap> cut = CutTempoRamps(plan.live, budget);
    if (!cut)
        return std::nullopt;
    plan.strayingRamps = std::move(cut->strayingRamps);
    plan.events.reserve(cut->points.size());
    for (const HostTempoPoint& point : cut->points) {
        plan.events.push_back(
            {.beat = point.beat,
             .bpm = point.bpm,
             .signature = point.source >= 0 ? signatureOf[point.source] : kSameSignature,
             .ramps = point.ramps});
    }
    return plan;
}

/// Each marker's time depends on the markers before it, so they are added from first to last, each
/// at the time of its beat before it is there.
void AddTempoMarkers(std::span<const TempoEvent> events)
{
    constexpr int kNewMarker = -1;
    constexpr int kByTime = -1;
    for (const TempoEvent& event : events) {
        reaper::SetTempoTimeSigMarker(nullptr, kNewMarker, SecondsAt(event.beat), kByTime, kByTime,
                                      event.bpm, event.signature.numerator,
                                      event.signature.denominator, event.ramps);
    }
}

double TempoMarkerSeconds(int index)
{
    double seconds = 0.0;
    reaper::GetTempoTimeSigMarker(nullptr, index, &seconds, nullptr, nullptr, nullptr, nullptr,
                                  nullptr, nullptr);
    return seconds;
}

} // namespace

std::optional<TempoPlan> PlanTempoMap(LiveSet& set, WorkBudget& budget)
{
    const TrackAutomation automation{set.MajorVersion(), set.MasterTrack()};
    const pugi::xml_node mixer = ChildAt(set.MasterTrack(), "DeviceChain", "Mixer");
    const pugi::xml_node tempos = automation.FindEventList(mixer.child("Tempo"));
    const pugi::xml_node signatures = automation.FindEventList(mixer.child("TimeSignature"));

    const std::optional<double> bpm = ReadBpm(tempos.first_child());
    const bool isSteady = bpm && CountChildElements(tempos, "FloatEvent") == 1 &&
                          CountChildElements(signatures, "EnumEvent") == 1;
    std::optional<TempoPlan> plan;
    if (isSteady) {
        if (!budget.Spend())
            return std::nullopt;
        const TimeSignatureEntry signature =
            ReadSignature(signatures.first_child()).value_or(kSameSignature);
        plan = TempoPlan{.events = {{0.0, *bpm, signature}},
                         .live = LiveTempo{std::array{TempoPoint{0.0, *bpm}}}};
    } else {
        plan = MergeEvents(tempos, signatures, budget);
    }
    // The tempo at the start is the last of the points there.
    if (plan)
        plan->setsTempo = bpm && !plan->events.empty();
    return plan;
}

void ApplyTempoMap(const TempoPlan& plan)
{
    if (plan.setsTempo)
        reaper::SetCurrentBPM(nullptr, plan.events.front().bpm, /*undo=*/false);
    AddTempoMarkers(plan.events);
}

double TempoAtBeat(std::span<const TempoEvent> events, double beat)
{
    const double justAfter = beat + kSamePlace;
    const auto next = std::ranges::lower_bound(events, justAfter, {}, &TempoEvent::beat);
    if (next != events.end() && next->beat == justAfter)
        return next->bpm;
    return next == events.begin() ? kDefaultBpm : std::prev(next)->bpm;
}

double SecondsAt(double beat)
{
    return reaper::TimeMap2_QNToTime(nullptr, beat);
}

double SecondsBetween(double startBeat, double endBeat)
{
    return SecondsAt(endBeat) - SecondsAt(startBeat);
}

std::optional<int> FindTempoMarkerAtTime(double seconds)
{
    const int count = reaper::CountTempoTimeSigMarkers(nullptr);
    for (int index = 0; index < count; ++index) {
        if (std::abs(TempoMarkerSeconds(index) - seconds) < kSamePlace)
            return index;
    }
    return std::nullopt;
}

int FindTempoMarkerBefore(double seconds)
{
    const auto indices = std::views::iota(0, reaper::CountTempoTimeSigMarkers(nullptr));
    const auto next = std::ranges::lower_bound(indices, seconds, {}, TempoMarkerSeconds);
    return static_cast<int>(next - indices.begin()) - 1;
}

} // namespace orvik::live
