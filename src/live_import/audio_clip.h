#pragma once

#include "live_import/import_state.h"
#include "live_import/work_budget.h"

namespace orvik::live {

/// What the clip's items will play, by Live's own clock, which the state's tempo map follows.
/// Nothing once the budget is spent, which the planning draws on as it goes.
std::optional<std::vector<TakePlan>> PlanAudioClip(const ImportState& state, pugi::xml_node clip,
                                                   WorkBudget& budget);

/// Adds the items that were planned for the clip, which play its sample. A clip without length
/// adds none, and so does one that was not planned.
void ImportAudioClip(const TrackImport& target, pugi::xml_node clip);

} // namespace orvik::live
