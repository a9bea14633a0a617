#pragma once

#include <functional>

// The extension's handlers in front of the host's arrange view and ruler, and the accelerator hook
// beside them. Interface thread only.

namespace orvik {

/// Once at load. `scaleCheck` runs two seconds after the view was resized. What is installed
/// stays until the extension unloads.
void InstallArrangeHooks(std::function<void()> scaleCheck);

/// The host's preferences that the arrange view's handling relies on. Again after each project
/// load, as projects carry some of them.
void ApplyArrangeConfigTweaks();

/// Switches the host's display of items in free positions or lanes on while a shown track uses
/// it, and off while none does.
void SyncFreeModeOption();

} // namespace orvik
