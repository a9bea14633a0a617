#pragma once

#include "live_import/import_state.h"

namespace orvik::live {

/// Makes each group track a folder of its members. Changes the track selection.
void NestGroupTracks(const ImportState& state);

} // namespace orvik::live
