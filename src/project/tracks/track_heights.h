#pragma once

// Collapsing and restoring the selected tracks of the active project. Interface thread only.

namespace orvik {

/// The smallest height; a track whose items need several lanes shows them as fixed lanes.
void MinimizeSelectedTracks();

/// The height of the zoom, and items back in their normal lane.
void ExpandTracks();

} // namespace orvik
