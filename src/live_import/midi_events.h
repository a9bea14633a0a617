#pragma once

#include "live_import/import_state.h"

namespace orvik::live {

constexpr double kTicksPerBeat = 960.0;

/// The part of a clip's material that goes into a take, where it begins at tick 0.
struct MidiWindow {
    double startBeat = 0.0;
    double beats = 0.0;
};

/// Adds the notes that start inside the window, cut at its end. The caller sorts the take.
void ImportMidiNotes(MediaItem_Take* take, pugi::xml_node keyTracks, const MidiWindow& window);

/// Turns a clip's envelopes into pitch bend, channel pressure and controller events. None of the
/// take's events may be selected.
void ImportClipEnvelopes(ImportState& state, MediaItem_Take* take, pugi::xml_node envelopes,
                         pugi::xml_node controllers, const MidiWindow& window);

} // namespace orvik::live
