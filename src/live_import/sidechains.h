#pragma once

#include "live_import/import_state.h"

namespace orvik::live {

/// Makes a send into channels 3 and 4 for each of the state's side-chain requests.
void ApplySidechains(ImportState& state);

} // namespace orvik::live
