#pragma once

#include "live_import/import_state.h"
#include "live_import/work_budget.h"

#include <cstddef>

namespace orvik::live {

/// The most work that planning one import may take, in the units of work_budget.h. The largest
/// real set we know, live12-huge, imports in 0.08 s of the import's own time, at a peak of 30 MB.
/// Measured beside it, the costliest sets that this admits of each kind of work stay within 10
/// times that time and 4 times that memory: 7 clips each looping a bend 100,000 times, 0.42 s and
/// 2 MB; 15 clips of 8,192 stretch markers each, 0.49 s and 3 MB; 22,585 audio clips, 0.26 s and
/// 70 MB; 23,203 MIDI clips, 0.04 s and 74 MB. The real set with the largest tempo map, 850,000 of
/// the host's markers, spends 3.4 million: the tempo markers that this admits, a million and a
/// half, are the one kind that costs more than those bounds.
constexpr std::size_t kImportBudget = 8'000'000;

/// Plans the project's tempo map and the takes of every audio clip into the state, spending the
/// work from the budget as it is done. False, having stopped planning at once, when it is spent.
bool PlanWithinBudget(ImportState& state, WorkBudget& budget);

/// The same within so many units of work.
bool PlanWithinBudget(ImportState& state, std::size_t units = kImportBudget);

} // namespace orvik::live
