#pragma once

#include "core/update/update_prompt.h"

#include <string_view>

namespace orvik {

/// At most every three days, asks the web for the newest version, and offers it when it is newer
/// than ours. Blocks while it downloads. No failure is reported.
void CheckForUpdate();

/// The same for a given version file. An empty address means no check.
void CheckForUpdateAt(std::string_view address, IdleClock idleClock);

} // namespace orvik
