#pragma once

#include <functional>

// The extension's handlers in front of the host's arrange view and ruler, and the accelerator hook
// beside them. Interface thread only.

namespace orvik {

/// Once at load. `scaleCheck` runs two seconds after the view was resized. What is installed
/// stays until the extension unloads.
void InstallArrangeHooks(std::function<void()> scaleCheck);

} // namespace orvik
