/*
 * Reads and edits the notes and controllers in a take's MIDI sequence. EventAt, DeleteEvent and
 * NextSelected take a pointer to the list they work on, so both kinds of event share them. An
 * insert or a set brings the event into range where its fields need it and then ends in
 * FinishEdit, which sorts if needed and reports the change. With noSort a caller can make a series
 * of edits by stable indices, and sorting waits until a later edit without it or a call to
 * MIDI_Sort.
 */
#include "api/project/arguments.h"

#include <cmath>

namespace standin {
namespace {

// The largest value that fits in the seven bits of a MIDI data byte. It serves as a limit for
// notes and as a bit mask for controllers.
constexpr int kLastDataValue = 127;
// A MIDI status byte has the channel in its low four bits and the kind of message in its high
// four. They are stored apart here, so channels run from 0 to 15.
constexpr int kChannelMask = 0x0F;
constexpr int kMessageMask = 0xF0;

// Null stands for a missing take as well as for one without MIDI. A const Take still gives a
// sequence that can be changed.
MidiSequence* MidiOf(const Take* take)
{
    return take ? take->Midi() : nullptr;
}

// The pointer leads into the vector itself, so it must not be used after an insert, an erase or a
// sort.
template <class Event>
Event* EventAt(const Take* take, std::vector<Event> MidiSequence::*list, int index)
{
    MidiSequence* midi = MidiOf(take);
    return midi ? ElementAt(midi->*list, index) : nullptr;
}

template <class Event>
bool DeleteEvent(const Take* take, std::vector<Event> MidiSequence::*list, int index)
{
    // Proves at once that the take has MIDI and that the index is valid, which the lines below
    // depend on.
    if (!EventAt(take, list, index))
        return false;
    std::vector<Event>& events = take->Midi()->*list;
    // Later events move down by one: after deleting 2, the former 3 is at 2. A caller that deletes
    // several should start from the highest index.
    events.erase(events.begin() + index);
    take->OwningProject().Changed(Change::Value);
    return true;
}

/// The first selected event after `index`, or -1.
template <class Event>
int NextSelected(const Take* take, std::vector<Event> MidiSequence::*list, int index)
{
    // An index below -1 is raised to -1, so the first step lands on 0. With 1 and 4 selected, -1
    // gives 1, 1 gives 4, and 4 runs off the end and gives -1, so a caller can feed each result
    // back in.
    for (index = std::max(index, -1); const Event* event = EventAt(take, list, ++index);) {
        if (event->selected)
            return index;
    }
    return -1;
}

// The take must have MIDI, which callers have checked. `moved` tells whether the edit may have
// broken the order.
void FinishEdit(const Take& take, bool moved, const bool* noSort)
{
    MidiSequence& midi = *take.Midi();
    // The flag adds up over edits. After a move with noSort, even a change of pitch without noSort
    // sorts the sequence.
    midi.needsSort |= moved;
    if (midi.needsSort && !IsSet(noSort))
        midi.Sort();
    take.OwningProject().Changed(Change::Value);
}

// Positions become whole numbers and a note never ends before it starts. The channel wraps, so 16
// becomes 0, while pitch stops at its limits, so 130 becomes 127. Velocity starts at 1 because
// MIDI reads a note-on with velocity 0 as a note-off.
void KeepInRange(MidiNote& note)
{
    note.start = std::round(note.start);
    // Needs the start already rounded: from 10.6 to 10.2 becomes 11 to 11.
    note.end = std::max(std::round(note.end), note.start);
    note.channel &= kChannelMask;
    note.pitch = std::clamp(note.pitch, 0, kLastDataValue);
    note.velocity = std::clamp(note.velocity, 1, kLastDataValue);
}

// Unlike a note's pitch, data values are masked and not clamped, so 130 becomes 2. A message of
// 0x93 is cut to 0x90, and its low bits are dropped, not carried over to the channel.
void KeepInRange(MidiController& controller)
{
    controller.position = std::round(controller.position);
    controller.message &= kMessageMask;
    controller.channel &= kChannelMask;
    controller.data1 &= kLastDataValue;
    controller.data2 &= kLastDataValue;
}

int MIDI_CountEvts(MediaItem_Take* take, int* notes, int* controllers, int* others)
{
    // Stands in for a missing sequence, so the outputs are still written, as zeros.
    static const MidiSequence kNone;
    const MidiSequence* found = MidiOf(Resolve(take));
    const MidiSequence& midi = found ? *found : kNone;
    SetOutput(notes, CountOf(midi.notes));
    SetOutput(controllers, CountOf(midi.controllers));
    SetOutput(others, CountOf(midi.others));
    // A note counts twice, for its note-on and its note-off: 3 notes, 2 controllers and 1 other
    // event make 9.
    return 2 * CountOf(midi.notes) + CountOf(midi.controllers) + CountOf(midi.others);
}

void MIDI_Sort(MediaItem_Take* take)
{
    if (MidiSequence* midi = MidiOf(Resolve(take)))
        midi->Sort();
}

// On failure the outputs keep what the caller had in them.
bool MIDI_GetNote(MediaItem_Take* take, int index, bool* selected, bool* muted, double* start,
                  double* end, int* channel, int* pitch, int* velocity)
{
    const MidiNote* note = EventAt(Resolve(take), &MidiSequence::notes, index);
    if (!note)
        return false;
    SetOutput(selected, note->selected);
    SetOutput(muted, note->muted);
    SetOutput(start, note->start);
    SetOutput(end, note->end);
    SetOutput(channel, note->channel);
    SetOutput(pitch, note->pitch);
    SetOutput(velocity, note->velocity);
    return true;
}

bool MIDI_InsertNote(MediaItem_Take* handle, bool selected, bool muted, double start, double end,
                     int channel, int pitch, int velocity, const bool* noSort)
{
    const Take* take = Resolve(handle);
    if (!MidiOf(take) || !RequireFinite({start, end}))
        return false;
    MidiNote note{start, end, pitch, velocity, channel, selected, muted};
    KeepInRange(note);
    take->Midi()->Insert(std::move(note), !IsSet(noSort));
    // Passes false because Insert has already been told whether to sort. An order left open by
    // earlier edits can still be settled here.
    FinishEdit(*take, false, noSort);
    return true;
}

bool MIDI_SetNote(MediaItem_Take* handle, int index, const bool* selected, const bool* muted,
                  const double* start, const double* end, const int* channel, const int* pitch,
                  const int* velocity, const bool* noSort)
{
    const Take* take = Resolve(handle);
    MidiNote* note = EventAt(take, &MidiSequence::notes, index);
    if (!note || !RequireFinite({start ? *start : 0, end ? *end : 0}))
        return false;
    SetIfGiven(note->selected, selected);
    SetIfGiven(note->muted, muted);
    SetIfGiven(note->start, start);
    SetIfGiven(note->end, end);
    SetIfGiven(note->channel, channel);
    SetIfGiven(note->pitch, pitch);
    SetIfGiven(note->velocity, velocity);
    // Runs after all fields are written, since they depend on each other: giving a note from 10 to
    // 20 just a new start of 30 moves its end to 30 too.
    KeepInRange(*note);
    // A given start counts as a move even if it is unchanged; a new end alone does not. Sorting
    // may shift the note, so `note` is not used after this.
    FinishEdit(*take, start != nullptr, noSort);
    return true;
}

bool MIDI_DeleteNote(MediaItem_Take* take, int index)
{
    return DeleteEvent(Resolve(take), &MidiSequence::notes, index);
}

int MIDI_EnumSelNotes(MediaItem_Take* take, int index)
{
    return NextSelected(Resolve(take), &MidiSequence::notes, index);
}

bool MIDI_GetCC(MediaItem_Take* take, int index, bool* selected, bool* muted, double* position,
                int* message, int* channel, int* data1, int* data2)
{
    const MidiController* controller = EventAt(Resolve(take), &MidiSequence::controllers, index);
    if (!controller)
        return false;
    SetOutput(selected, controller->selected);
    SetOutput(muted, controller->muted);
    SetOutput(position, controller->position);
    SetOutput(message, controller->message);
    SetOutput(channel, controller->channel);
    SetOutput(data1, controller->data1);
    SetOutput(data2, controller->data2);
    return true;
}

bool MIDI_InsertCC(MediaItem_Take* handle, bool selected, bool muted, double position, int message,
                   int channel, int data1, int data2)
{
    const Take* take = Resolve(handle);
    if (!MidiOf(take) || !RequireFinite({position}))
        return false;
    // Shape and tension are not among the arguments and keep their defaults until MIDI_SetCCShape
    // changes them.
    MidiController controller{position, message, data1, data2, channel, selected, muted};
    KeepInRange(controller);
    take->Midi()->Insert(std::move(controller));
    // This call has no noSort argument, so a sort that is still pending is carried out now.
    FinishEdit(*take, false, nullptr);
    return true;
}

bool MIDI_SetCC(MediaItem_Take* handle, int index, const bool* selected, const bool* muted,
                const double* position, const int* message, const int* channel, const int* data1,
                const int* data2, const bool* noSort)
{
    const Take* take = Resolve(handle);
    MidiController* controller = EventAt(take, &MidiSequence::controllers, index);
    if (!controller || !RequireFinite({position ? *position : 0}))
        return false;
    SetIfGiven(controller->selected, selected);
    SetIfGiven(controller->muted, muted);
    SetIfGiven(controller->position, position);
    SetIfGiven(controller->message, message);
    SetIfGiven(controller->channel, channel);
    SetIfGiven(controller->data1, data1);
    SetIfGiven(controller->data2, data2);
    KeepInRange(*controller);
    FinishEdit(*take, position != nullptr, noSort);
    return true;
}

bool MIDI_SetCCShape(MediaItem_Take* handle, int index, int shape, double tension,
                     const bool* noSort)
{
    const Take* take = Resolve(handle);
    MidiController* controller = EventAt(take, &MidiSequence::controllers, index);
    if (!controller || !RequireFinite({tension}))
        return false;
    controller->shape = shape;
    controller->tension = tension;
    // Shape and tension do not affect the order, but a pending sort may run here and give the
    // controller a new index.
    FinishEdit(*take, false, noSort);
    return true;
}

bool MIDI_DeleteCC(MediaItem_Take* take, int index)
{
    return DeleteEvent(Resolve(take), &MidiSequence::controllers, index);
}

// Start with -1 and pass the last result back in to visit the selected controllers in list order,
// until -1 comes back.
int MIDI_EnumSelCC(MediaItem_Take* take, int index)
{
    return NextSelected(Resolve(take), &MidiSequence::controllers, index);
}

const ApiBindings kBindings{
    STANDIN_API(MIDI_CountEvts),    STANDIN_API(MIDI_Sort),       STANDIN_API(MIDI_GetNote),
    STANDIN_API(MIDI_InsertNote),   STANDIN_API(MIDI_SetNote),    STANDIN_API(MIDI_DeleteNote),
    STANDIN_API(MIDI_EnumSelNotes), STANDIN_API(MIDI_GetCC),      STANDIN_API(MIDI_InsertCC),
    STANDIN_API(MIDI_SetCC),        STANDIN_API(MIDI_SetCCShape), STANDIN_API(MIDI_DeleteCC),
    STANDIN_API(MIDI_EnumSelCC),
};

} // namespace
} // namespace standin
