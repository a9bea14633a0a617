#pragma once

#include "live_import/import_state.h"
#include "live_import/work_budget.h"

#include <cstddef>

namespace orvik::live {

/// The most work that planning one import may take, in the units of work_budget.h. The largest
/// real set we know, live12-huge, imports in 0.08 to 0.11 s of the import's own time, at a peak of
/// 30 MB. Measured beside it in the same runs, the costliest sets that this admits of each kind of
/// clip work stay within 10 times that time and 4 times that memory: 7 clips each looping a bend
/// 100,000 times, 0.61 s and 2 MB; 16 clips of 8,192 stretch markers, 0.61 s and 3 MB; 28,231
/// audio clips, 0.30 s and 82 MB; 29,003 MIDI clips, 0.09 s and 93 MB. It must also admit the real
/// set with the largest tempo map, whose cut into 850,000 of the host's markers spends 6 million:
/// ramps cut into markers are the one kind whose costliest admitted set, 0.9 s and 197 MB, costs
/// more than those bounds.
constexpr std::size_t kImportBudget = 7'500'000;

/// Plans the project's tempo map and the takes of every audio clip into the state, spending the
/// work from the budget as it is done. False, having stopped planning at once, when it is spent.
bool PlanWithinBudget(ImportState& state, WorkBudget& budget);

/// The same within so many units of work.
bool PlanWithinBudget(ImportState& state, std::size_t units = kImportBudget);

} // namespace orvik::live
