#pragma once

#include "live_import/import_state.h"

namespace orvik::live {

/// Adds the plug-ins of the set's master track, wherever they lie in it, to the host's master, in
/// their order. Its other devices have no place there.
void ImportMasterPlugins(ImportState& state);

} // namespace orvik::live
