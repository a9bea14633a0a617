#pragma once

#include "model/project/envelope.h"

namespace standin {

/// The values on an "AUXRECV" or "HWOUT" line.
struct SendState {
    /// 0 post-fader, 1 before the effects, 3 before the fader.
    int mode = 0;
    double volume = 1;
    double pan = 0;
    bool muted = false;
    bool mono = false;
    bool phaseInverted = false;
    /// -1 for no audio.
    int sourceChannel = 0;
    int destinationChannel = 0;
    /// 31 in the low five bits for no MIDI.
    int midiFlags = 0;
    int automationMode = -1;
    std::string line;
};

/// A route from one track to another, or to a hardware output.
struct Send : SendState {
    Send(Track& from, Track* to) : source(&from), destination(to) {}

    [[nodiscard]] Project& OwningProject() const;
    /// As control surfaces count: the source's hardware outputs first, then its sends.
    [[nodiscard]] int SurfaceIndex() const;
    /// The envelope that `keyword` names: "<VOLENV", "<PANENV" or "<MUTEENV". Null for another
    /// text.
    [[nodiscard]] Envelope* EnvelopeFor(std::string_view keyword);

    /// These tell the control surfaces.
    void SetVolume(double amplitude);
    void SetPan(double position);

    Track* source;
    /// Null for a hardware output.
    Track* destination;
    Envelopes envelopes;
};

/// Adds a send, or a hardware output when there is no destination.
Send& Connect(Track& source, Track* destination);
void Disconnect(Send& send);
/// Removes the sends and receives of a track that is about to go.
void DisconnectAll(Track& track);

/// Puts a track's sends back in the order of their destinations.
void SortSends(Track& source);

} // namespace standin
