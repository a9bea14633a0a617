#pragma once

#include "live_import/import_state.h"
#include "live_import/work_budget.h"

#include <cstddef>

namespace orvik::live {

/// The most work that planning one import may take, in the units of work_budget.h. It is set by
/// the real set with the largest tempo map, live10-tempo-100k, whose 100,000 points are cut into
/// 850,000 of the host's markers for 5.97 million units of time and 6.5 million of what they hold.
/// It holds as much for its work as any kind of set that this admits, so a budget far above it
/// would admit sets that hold more than the bound below: it is left 100,000 units to spare. The
/// largest real set, live12-huge, imports in 0.07 to 0.09 s of the import's own time, at a peak of
/// 32 MB. Measured beside it in the same run, live10-tempo-100k takes 0.44 s and 115 MB, and the
/// costliest sets that this admits of each kind of work stay within 10 times that time and 4 times
/// that memory: 845 ramps of 1 to 960 bpm, 0.36 s and 101 MB; 171,946 ramps of 100 to 120 bpm,
/// cut into some 690,000 markers, 0.37 s and 116 MB; 163,349 steps of tempo, 0.14 s and 79 MB; 6
/// clips each looping a bend 50,000 times, 0.38 s and 2 MB; 14 clips of 4,096 such passes, 0.46 s
/// and 3 MB; 24,844 audio clips, 0.35 s and 77 MB; 25,523 MIDI clips, 0.05 s and 85 MB.
constexpr std::size_t kImportBudget = 6'600'000;

/// Plans the project's tempo map and the takes of every audio clip into the state, spending the
/// work from the budget as it is done. False, having stopped planning at once, when it is spent.
bool PlanWithinBudget(ImportState& state, WorkBudget& budget);

/// The same within so many units of work.
bool PlanWithinBudget(ImportState& state, std::size_t units = kImportBudget);

} // namespace orvik::live
