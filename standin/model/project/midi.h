#pragma once

#include "model/project/chunk.h"

#include <cstdint>

namespace standin {

inline constexpr int kDefaultTicksPerQuarter = 960;

/// What an event that was read from text needs to be written as it stood.
struct MidiOrigin {
    /// Its place among the events read, from 1; 0 for an event made since.
    int order = 0;
    /// What followed the three bytes on its line.
    std::string rest{};
};

struct MidiNote {
    /// Ticks from the start of the source.
    double start = 0;
    double end = 0;
    int pitch = 60;
    int velocity = 96;
    int channel = 0;
    bool selected = false;
    bool muted = false;
    int releaseVelocity = 0;
    /// The note ends with a note-on of velocity 0.
    bool endsWithNoteOn = false;
    MidiOrigin onOrigin{};
    MidiOrigin offOrigin{};
};

/// A channel message other than a note.
struct MidiController {
    double position = 0;
    /// The status byte without its channel: 0xB0 for a control change, 0xE0 for pitch bend...
    int message = 0xB0;
    int data1 = 0;
    int data2 = 0;
    int channel = 0;
    bool selected = false;
    bool muted = false;
    /// 0 square, 1 linear, 2 slow start and end, 3 fast start, 4 fast end, 5 bezier.
    int shape = 0;
    double tension = 0;
    MidiOrigin origin{};
};

/// Text, system exclusive or half a note: carried along as it was read.
struct MidiOtherEvent {
    double position = 0;
    Chunk text;
    int order = 0;
};

struct MidiSequence {
    [[nodiscard]] double LengthInQuarters() const { return lengthTicks / ticksPerQuarter; }

    /// Puts notes and controllers in time order; those at one time keep theirs.
    void Sort();
    /// Adds the event after all that are not later, or at the end while sorting is put off.
    void Insert(MidiNote note, bool sort = true);
    void Insert(MidiController controller, bool sort = true);

    int ticksPerQuarter = kDefaultTicksPerQuarter;
    double lengthTicks = 0;
    std::vector<MidiNote> notes;
    std::vector<MidiController> controllers;
    std::vector<MidiOtherEvent> others;
    /// The source's lines before the events ("HASDATA"...) and after them ("IGNTEMPO",
    /// "CFGEDIT"...).
    Lines header;
    Lines trailer;
    /// An event was added or moved with sorting put off.
    bool needsSort = false;
};

/// An empty sequence with the lines that the host gives a new one.
[[nodiscard]] MidiSequence NewMidiSequence(double quarters);

/// Between a sequence and the lines inside its "<SOURCE MIDI" block.
[[nodiscard]] MidiSequence ReadMidi(const Lines& lines);
[[nodiscard]] Lines WriteMidi(const MidiSequence& sequence);

} // namespace standin
