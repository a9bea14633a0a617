#pragma once

#include "live_import/import_state.h"

namespace orvik::live {

/// Sets the track's volume, pan and mute, and their envelopes. There must be a track.
void ImportTrackMixer(const TrackImport& target, pugi::xml_node mixer);

} // namespace orvik::live
