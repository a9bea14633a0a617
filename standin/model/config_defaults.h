#pragma once

#include "model/config_block.h"

namespace standin {

/// The preferences of a fresh installation.
[[nodiscard]] ConfigBlock DefaultPreferences();

/// The variables of a new project.
[[nodiscard]] ConfigBlock DefaultProjectSettings();

} // namespace standin
