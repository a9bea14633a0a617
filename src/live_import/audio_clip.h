#pragma once

#include "live_import/import_state.h"

namespace orvik::live {

/// What the clip's items will play, by Live's own clock, which the state's tempo map follows.
std::vector<TakePlan> PlanAudioClip(const ImportState& state, pugi::xml_node clip);

/// Adds the items that were planned for the clip, which play its sample. A clip without length
/// adds none.
void ImportAudioClip(const TrackImport& target, pugi::xml_node clip);

} // namespace orvik::live
