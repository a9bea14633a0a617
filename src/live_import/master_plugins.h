#pragma once

#include "live_import/import_state.h"

namespace orvik::live {

/// Adds the plug-ins of the set's master track, with their automation, wherever they lie in it,
/// to the host's master, in their order. Its other devices have no place there.
void ImportMasterTrackAutomation(ImportState& state);

} // namespace orvik::live
