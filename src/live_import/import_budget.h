#pragma once

#include "live_import/import_state.h"

#include <cstddef>

namespace orvik::live {

/// The most tempo markers, stretch markers and items, together, that one import may add to a
/// project. The longest real songs need some hundreds of thousands; a host slows to a crawl long
/// before it holds ten times this.
constexpr std::size_t kImportBudget = 8'000'000;

/// Plans the project's tempo map and the takes of every audio clip into the state. False, having
/// stopped planning at once, when the project would need more than so many units of work.
bool PlanWithinBudget(ImportState& state, std::size_t units = kImportBudget);

} // namespace orvik::live
