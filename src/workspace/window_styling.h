#pragma once

// The extension's typeface in the lists of the host's windows, from start-up on.

namespace orvik {

/// Every window of the host's process, once at start-up.
void ApplyFontToHostWindows();

/// The host's windows of a few kinds that opened since the last call. Cheap while none did.
void RestyleHookedWindows();

} // namespace orvik
