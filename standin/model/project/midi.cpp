/*
 * Keeps the events of a MIDI sequence in time order and builds new, empty sequences. One flag
 * covers notes and controllers together, so a sort always handles both lists before clearing it.
 */
#include "model/project/midi.h"

#include "model/project/guid.h"
#include "model/project/lists.h"

#include <fmt/format.h>

#include <cmath>

namespace standin {

void MidiSequence::Sort()
{
    std::ranges::stable_sort(notes, {}, &MidiNote::start);
    std::ranges::stable_sort(controllers, {}, &MidiController::position);
    needsSort = false;
}

void MidiSequence::Insert(MidiNote note, bool sort)
{
    // The sorted insert is a binary search, which needs a list already in order, so any sorting
    // put off earlier is caught up first.
    if (sort && needsSort)
        Sort();
    if (sort)
        InsertSorted(notes, std::move(note), &MidiNote::start);
    else
        notes.push_back(std::move(note));
    // With sort on, both lists are in order here, even if only this one was added to.
    needsSort = !sort;
}

void MidiSequence::Insert(MidiController controller, bool sort)
{
    if (sort && needsSort)
        Sort();
    if (sort)
        InsertSorted(controllers, std::move(controller), &MidiController::position);
    else
        controllers.push_back(std::move(controller));
    needsSort = !sort;
}

MidiSequence NewMidiSequence(double quarters)
{
    MidiSequence sequence;
    // Lengths are held in whole ticks: 4 quarters at 960 ticks each make 3840.
    sequence.lengthTicks = std::round(quarters * sequence.ticksPerQuarter);
    sequence.header = {
        Chunk{fmt::format("HASDATA 1 {} QN", sequence.ticksPerQuarter)},
        Chunk{"CCINTERP 32"},
        Chunk{"POOLEDEVTS " + GuidText(NewGuid())},
    };
    sequence.trailer = {
        Chunk{"CHASE_CC_TAKEOFFS 1"},
        Chunk{"GUID " + GuidText(NewGuid())},
        Chunk{"IGNTEMPO 0 120 4 4"},
        Chunk{"SRCCOLOR 1"},
        Chunk{"VELLANE -1 100 0"},
        Chunk{"CFGEDITVIEW 0 0.1 60 12 0 0 0 0 0 0.5"},
        Chunk{"KEYSNAP 0"},
        Chunk{"TRACKSEL 0"},
        Chunk{"EVTFILTER 0 -1 -1 -1 -1 0 0 0 0 -1 -1 -1 -1 0 -1 0 -1 -1"},
        Chunk{"CFGEDIT 1 1 0 1 0 0 1 1 1 1 1 0.25 0 0 1024 768 0 0 0 0 0 0 0 0 0 0.5 0 0 1 64"},
    };
    return sequence;
}

} // namespace standin
