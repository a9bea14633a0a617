#pragma once

#include "live_import/import_state.h"

namespace orvik::live {

/// Adds a MIDI item whose source holds one pass of the clip's loop. A clip without length adds
/// none. `controllers` is the track's list of what a clip envelope can drive.
void ImportMidiClip(const TrackImport& target, pugi::xml_node clip, pugi::xml_node controllers);

} // namespace orvik::live
