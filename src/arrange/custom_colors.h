#pragma once

// The colours of the track-role rules, kept where the host's colour chooser keeps its own.
// Interface thread only.

namespace orvik {

/// Leaves the palette as it is when the host's ini file has no valid entry.
void LoadCustomColors();
void SaveCustomColors();

} // namespace orvik
