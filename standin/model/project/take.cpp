/*
 * Implements a take's lookups and its conversion between project time and MIDI ticks. The
 * conversion passes through quarter notes, using the project's tempo map, the item's position, the
 * playrate and the take's start offset.
 */
#include "model/project/take.h"

#include "model/project/lists.h"
#include "model/project/project.h"
#include "model/project/source.h"

namespace standin {
namespace {

/// How far into its source a MIDI take begins, in quarter notes.
double OffsetInQuarters(const Take& take)
{
    // The tempo at the item's start applies to the whole offset: 2 seconds at 120 BPM make 4
    // quarter notes.
    return take.startOffset * take.OwningProject().tempo.BpmAt(take.item->position) / 60;
}

double TicksPerQuarter(const Take& take)
{
    return take.Midi() ? take.Midi()->ticksPerQuarter : kDefaultTicksPerQuarter;
}

} // namespace

Project& Take::OwningProject() const
{
    return item->OwningProject();
}

int Take::Index() const
{
    return IndexIn(item->takes, *this);
}

MidiSequence* Take::Midi() const
{
    return source && source->midi ? &*source->midi : nullptr;
}

double Take::TimeToTicks(double seconds) const
{
    const TempoMap& tempo = OwningProject().tempo;
    const double intoItem = tempo.TimeToQuarters(seconds) - tempo.TimeToQuarters(item->position);
    // The playrate scales only the distance from the item's start; the offset is added afterwards.
    // TicksToTime undoes these steps in reverse order, so both must change together.
    return (intoItem * playrate + OffsetInQuarters(*this)) * TicksPerQuarter(*this);
}

double Take::TicksToTime(double ticks) const
{
    const TempoMap& tempo = OwningProject().tempo;
    const double intoItem = (ticks / TicksPerQuarter(*this) - OffsetInQuarters(*this)) / playrate;
    return tempo.QuartersToTime(tempo.TimeToQuarters(item->position) + intoItem);
}

std::vector<Envelope*> Take::PresentEnvelopes() const
{
    std::vector<Envelope*> present;
    CollectPresent(envelopes, present);
    effects.CollectPresentEnvelopes(present);
    return present;
}

int Take::InsertStretchMarker(StretchMarker marker)
{
    OwningProject().Changed(Change::Value);
    return InsertSorted(stretchMarkers, marker, &StretchMarker::position);
}

} // namespace standin
