/*
 * Creates MIDI items and converts between project time, ticks and measures for a take. Each call
 * first resolves its handle and answers null or 0 when nothing comes of it. The two measure calls
 * share BarLine, which needs the tempo map of the project that owns the take.
 */
#include "api/project/arguments.h"
#include "model/project/builders.h"
#include "model/project/tokens.h"

namespace standin {
namespace {

MediaItem* CreateNewMIDIItemInProj(MediaTrack* handle, double start, double end,
                                   const bool* inQuarters)
{
    Track* track = Resolve(handle);
    if (!track || track->IsMaster() || !RequireFinite({start, end}) || end <= start)
        return nullptr;
    // Both ends are converted separately, since a tempo change between them makes the length in
    // seconds depend on where each one lies. The order check above has already run on the quarter
    // notes.
    if (IsSet(inQuarters)) {
        start = track->project->tempo.QuartersToTime(start);
        end = track->project->tempo.QuartersToTime(end);
    }
    return AddMidiItem(*track, start, end - start).Handle();
}

double MIDI_GetPPQPosFromProjTime(MediaItem_Take* handle, double seconds)
{
    const Take* take = Resolve(handle);
    return take ? take->TimeToTicks(seconds) : 0;
}

double MIDI_GetProjTimeFromPPQPos(MediaItem_Take* handle, double ticks)
{
    const Take* take = Resolve(handle);
    return take ? take->TicksToTime(ticks) : 0;
}

/// The start of the measure that lies `measuresLater` after the one that holds `ticks`.
double BarLine(const Take* take, double ticks, int measuresLater)
{
    if (!take)
        return 0;
    const TempoMap& tempo = take->OwningProject().tempo;
    // The path is ticks, seconds, measure number, seconds, ticks. With measuresLater 1, a position
    // inside measure 3 gives the tick at which measure 4 starts, which is also the end of measure
    // 3.
    return take->TimeToTicks(
        tempo.MeasureToTime(tempo.PositionAt(take->TicksToTime(ticks)).measure + measuresLater));
}

double MIDI_GetPPQPos_StartOfMeasure(MediaItem_Take* take, double ticks)
{
    return BarLine(Resolve(take), ticks, 0);
}

double MIDI_GetPPQPos_EndOfMeasure(MediaItem_Take* take, double ticks)
{
    return BarLine(Resolve(take), ticks, 1);
}

/// The grid that the take was last edited with, in quarter notes.
double MIDI_GetGrid(MediaItem_Take* handle, double* swing, double* noteLength)
{
    constexpr std::size_t kGridToken = 12;
    const Take* take = Resolve(handle);
    // Stays null when there is no take, no MIDI in it or no CFGEDIT line, and the grid is then
    // answered as 0.
    const Chunk* line = take && take->Midi() ? FindLine(take->Midi()->trailer, "CFGEDIT") : nullptr;
    SetOutput(swing, 0);
    SetOutput(noteLength, 0);
    return line ? Tokens{line->line}.Number(kGridToken) : 0;
}

const ApiBindings kBindings{
    STANDIN_API(CreateNewMIDIItemInProj),     STANDIN_API(MIDI_GetPPQPosFromProjTime),
    STANDIN_API(MIDI_GetProjTimeFromPPQPos),  STANDIN_API(MIDI_GetPPQPos_StartOfMeasure),
    STANDIN_API(MIDI_GetPPQPos_EndOfMeasure), STANDIN_API(MIDI_GetGrid),
};

} // namespace
} // namespace standin
