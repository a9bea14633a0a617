/*
 * Reads and edits a project's tempo map for API callers and converts between seconds, quarter
 * notes, and measures with beats. The calls that take a project turn it into a model object first,
 * stop with zero, false or no change when that gives null, and otherwise leave the arithmetic to
 * the map. Numbers from the caller are checked and limited before they are stored. The conversions
 * without a project argument pass a null handle to their TimeMap2 counterparts.
 */
#include "api/project/arguments.h"

namespace standin {
namespace {

// Tempos are pulled into this range instead of being refused: 0.5 is stored as 1 and 2000 as 960.
constexpr double kSlowestBpm = 1;
constexpr double kFastestBpm = 960;
constexpr int kLargestSignaturePart = 255;

// The pointer leads into the project object, so it must not be kept longer than the project lives.
TempoMap* ResolveTempo(ReaProject* handle)
{
    Project* project = ResolveProject(handle);
    return project ? &project->tempo : nullptr;
}

int CountTempoTimeSigMarkers(ReaProject* project)
{
    const TempoMap* tempo = ResolveTempo(project);
    return tempo ? tempo->MarkerCount() : 0;
}

bool GetTempoTimeSigMarker(ReaProject* project, int index, double* seconds, int* measure,
                           double* beat, double* bpm, int* numerator, int* denominator, bool* ramps)
{
    const TempoMap* tempo = ResolveTempo(project);
    // With three markers the valid indexes are 0 to 2. On failure none of the outputs is written.
    if (!tempo || index < 0 || index >= tempo->MarkerCount())
        return false;
    const TempoMarker marker = tempo->Marker(index);
    // The measure and beat are worked out from the marker's time through the whole map, so they
    // depend on the other markers too.
    const MusicalPosition position = tempo->PositionAt(marker.seconds);
    SetOutput(seconds, marker.seconds);
    SetOutput(measure, position.measure);
    SetOutput(beat, position.beatInMeasure);
    SetOutput(bpm, marker.bpm);
    // A marker without a signature of its own reports 0/0. SetTempoTimeSigMarker takes 0/0 to mean
    // no signature, so what is read here can be written back.
    SetOutput(numerator, marker.signature ? marker.signature->numerator : 0);
    SetOutput(denominator, marker.signature ? marker.signature->denominator : 0);
    SetOutput(ramps, marker.ramps);
    return true;
}

/// Index -1 adds a marker. It is placed by measure and beat when `seconds` is negative.
bool SetTempoTimeSigMarker(ReaProject* project, int index, double seconds, int measure, double beat,
                           double bpm, int numerator, int denominator, bool ramps)
{
    TempoMap* tempo = ResolveTempo(project);
    // A negative index passes this test and leads to an added marker, while an index equal to the
    // marker count is refused.
    if (!tempo || !RequireFinite({seconds, beat, bpm}) || bpm <= 0 || index >= tempo->MarkerCount())
        return false;
    // A time of zero or more wins over the measure: 2.0 seconds with measure 5 lands at 2.0
    // seconds. The lookup by measure uses the map as it stands before this marker is added or
    // changed.
    TempoMarker marker{.seconds = seconds < 0 && measure >= 0 ? tempo->MeasureToTime(measure, beat)
                                                              : seconds,
                       .bpm = std::clamp(bpm, kSlowestBpm, kFastestBpm),
                       .ramps = ramps};
    // Both parts must be positive, otherwise the marker carries no signature: 3/0 sets the tempo
    // alone. A signature of 300/4 is stored as 255/4.
    if (numerator > 0 && denominator > 0)
        marker.signature = {std::min(numerator, kLargestSignaturePart),
                            std::min(denominator, kLargestSignaturePart)};
    if (index < 0)
        tempo->AddMarker(marker);
    else
        tempo->SetMarker(index, marker);
    return true;
}

/// Changes the marker that rules at the edit cursor, or the project's tempo when there is none.
void SetCurrentBPM(ReaProject* handle, double bpm, bool addUndoPoint)
{
    Project* project = ResolveProject(handle);
    // This has to come before the clamp, which gives no usable answer for a NaN.
    if (!project || !RequireFinite({bpm}))
        return;
    TempoMap& tempo = project->tempo;
    bpm = std::clamp(bpm, kSlowestBpm, kFastestBpm);
    // The index found on the curve is used as a marker index, so the curve's points and the
    // markers must correspond one to one. A negative index means that no marker rules at the
    // cursor.
    if (const int index = tempo.Curve().PointAtOrBefore(project->editCursor); index >= 0) {
        // The marker is copied, changed and written back whole, which keeps its time, signature
        // and ramp.
        TempoMarker marker = tempo.Marker(index);
        marker.bpm = bpm;
        tempo.SetMarker(index, marker);
    } else {
        // SetBase takes tempo and signature together, so the present signature is passed along to
        // leave it as it was.
        tempo.SetBase(bpm, tempo.BaseSignature());
    }
    // The point is added after the tempo has been set, and also when the new tempo equals the old
    // one.
    if (addUndoPoint)
        project->undo.AddPoint("Set project tempo");
}

double Master_GetTempo()
{
    // This is the tempo at the edit cursor, the place where SetCurrentBPM makes its change, so the
    // result can differ as the cursor moves.
    return ActiveProject().tempo.BpmAt(ActiveProject().editCursor);
}

double TimeMap2_QNToTime(ReaProject* project, double quarters)
{
    const TempoMap* tempo = ResolveTempo(project);
    // A failure gives 0, which a caller cannot tell from a genuine result of 0.
    return tempo && RequireFinite({quarters}) ? tempo->QuartersToTime(quarters) : 0;
}

double TimeMap2_timeToQN(ReaProject* project, double seconds)
{
    const TempoMap* tempo = ResolveTempo(project);
    return tempo && RequireFinite({seconds}) ? tempo->TimeToQuarters(seconds) : 0;
}

double TimeMap_QNToTime(double quarters)
{
    return TimeMap2_QNToTime(nullptr, quarters);
}

double TimeMap_timeToQN(double seconds)
{
    return TimeMap2_timeToQN(nullptr, seconds);
}

double TimeMap2_beatsToTime(ReaProject* project, double beats, int* measure)
{
    const TempoMap* tempo = ResolveTempo(project);
    if (!tempo || !RequireFinite({beats}))
        return 0;
    // Here the measure is an input. With it the beats count from the start of that measure,
    // without it from the start of the project.
    return measure ? tempo->MeasureToTime(*measure, beats) : tempo->BeatsToTime(beats);
}

/// Returns the beat in its measure when the measure is asked for, else counted from the start.
double TimeMap2_timeToBeats(ReaProject* project, double seconds, int* measure, int* numerator,
                            double* beatsFromStart, int* denominator)
{
    const TempoMap* tempo = ResolveTempo(project);
    if (!tempo || !RequireFinite({seconds}))
        return 0;
    const MusicalPosition position = tempo->PositionAt(seconds);
    SetOutput(measure, position.measure);
    SetOutput(numerator, position.signature.numerator);
    SetOutput(beatsFromStart, position.beatsFromStart);
    SetOutput(denominator, position.signature.denominator);
    // The choice depends on whether the pointer was given, not on the measure's value. A caller
    // who wants both counts passes the measure and beatsFromStart together.
    return measure ? position.beatInMeasure : position.beatsFromStart;
}

void TimeMap_GetTimeSigAtTime(ReaProject* project, double seconds, int* numerator, int* denominator,
                              double* bpm)
{
    const TempoMap* tempo = ResolveTempo(project);
    // The outputs keep whatever the caller had in them when there is no project.
    if (!tempo)
        return;
    const TimeSignature signature = tempo->PositionAt(seconds).signature;
    SetOutput(numerator, signature.numerator);
    SetOutput(denominator, signature.denominator);
    SetOutput(bpm, tempo->BpmAt(seconds));
}

// The functions above have internal linkage, so code elsewhere reaches them by way of this list; a
// new function has to be added here as well.
const ApiBindings kBindings{
    STANDIN_API(CountTempoTimeSigMarkers), STANDIN_API(GetTempoTimeSigMarker),
    STANDIN_API(SetTempoTimeSigMarker),    STANDIN_API(SetCurrentBPM),
    STANDIN_API(Master_GetTempo),          STANDIN_API(TimeMap2_QNToTime),
    STANDIN_API(TimeMap2_timeToQN),        STANDIN_API(TimeMap_QNToTime),
    STANDIN_API(TimeMap_timeToQN),         STANDIN_API(TimeMap2_beatsToTime),
    STANDIN_API(TimeMap2_timeToBeats),     STANDIN_API(TimeMap_GetTimeSigAtTime),
};

} // namespace
} // namespace standin
