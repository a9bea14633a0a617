#pragma once

#include "model/project/effect.h"
#include "model/project/midi.h"

namespace standin {

class Source;

struct SourceDeleter {
    void operator()(Source* source) const;
};
using SourcePtr = std::unique_ptr<Source, SourceDeleter>;

struct StretchMarker {
    /// Seconds from the item's start, multiplied by the playrate.
    double position = 0;
    /// Seconds in the source.
    double sourcePosition = 0;
    double slope = 0;
};

/// The plain values in a take's part of an item chunk.
struct TakeState {
    Guid guid = NewGuid();
    std::string name;
    double volume = 1;
    double pan = 0;
    /// Seconds into the source.
    double startOffset = 0;
    double playrate = 1;
    bool preservePitch = true;
    /// Semitones.
    double pitch = 0;
    int channelMode = 0;
    int color = 0;
    /// "TAKE NULL": a place among the item's takes for which the host gives no handle.
    bool isPlaceholder = false;
    /// In the order of their positions.
    std::vector<StretchMarker> stretchMarkers;
    ExtensionKeys extensionKeys;
    Lines lines;
};

struct Take : TakeState {
    static constexpr HandleKind kHandleKind = HandleKind::Take;

    explicit Take(Item& parent) : item(&parent) {}

    [[nodiscard]] MediaItem_Take* Handle() const { return registration.As<MediaItem_Take>(); }
    [[nodiscard]] Project& OwningProject() const;
    [[nodiscard]] int Index() const;

    /// Null unless the source is MIDI.
    [[nodiscard]] MidiSequence* Midi() const;
    /// Between project time and ticks from the start of a MIDI source.
    [[nodiscard]] double TimeToTicks(double seconds) const;
    [[nodiscard]] double TicksToTime(double ticks) const;

    /// The take's own present envelopes, then those of its effects.
    [[nodiscard]] std::vector<Envelope*> PresentEnvelopes() const;

    /// Returns the marker's index.
    int InsertStretchMarker(StretchMarker marker);

    Item* item;
    /// May be null.
    SourcePtr source;
    Envelopes envelopes;
    EffectChain effects{.owner = {.take = this}};
    Registration registration{kHandleKind, this};
};

} // namespace standin
