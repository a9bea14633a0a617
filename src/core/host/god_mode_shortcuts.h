#pragma once

#include "base/key_binding.h"

#include <vector>

namespace orvik {

/// The user's shortcuts for God Mode, which lasts while one of them is held. Reads the key map.
std::vector<KeyBinding> LoadGodModeShortcuts();

} // namespace orvik
