#pragma once

#include "live_import/import_state.h"

namespace orvik::live {

/// Adds the plug-ins of the set's master track, VST and Audio Unit, with their automation,
/// wherever they lie in it, to the host's master, in their order; one that is not installed gets
/// its placeholder there and is reported. Its other devices have no place there.
void ImportMasterTrackAutomation(ImportState& state);

} // namespace orvik::live
