#pragma once

#include "live_import/import_state.h"

namespace orvik::live {

/// What the clip's items will play, on the song's time line as the state's tempo makes it.
std::vector<TakePlan> PlanAudioClip(const ImportState& state, pugi::xml_node clip,
                                    const SongClock& clock);

/// Adds the items that were planned for the clip, which play its sample. A clip without length
/// adds none.
void ImportAudioClip(const TrackImport& target, pugi::xml_node clip);

} // namespace orvik::live
