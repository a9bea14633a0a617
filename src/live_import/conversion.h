#pragma once

#include "live_import/import_state.h"

namespace orvik::live {

/// Builds the set's tracks and all that is on and between them, and notes what it had to leave
/// out for the report. The project must have the set's tempo map already.
void ConvertLiveSet(ImportState& state);

/// The steps that must wait until the host has taken the new project in, then the import's one
/// report.
void FinishConversion(ImportState& state);

} // namespace orvik::live
