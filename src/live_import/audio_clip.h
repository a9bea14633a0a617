#pragma once

#include "live_import/import_state.h"

namespace orvik::live {

/// Adds an item that plays the clip's sample. A clip without length adds none.
void ImportAudioClip(const TrackImport& target, pugi::xml_node clip);

} // namespace orvik::live
