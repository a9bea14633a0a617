#pragma once

#include "project/razor/razor_text.h"

#include <vector>

// While God Mode is on, the razor areas are taken away from the host, so that the mouse reaches
// what lies under them. They wait here, and we draw their outlines. Interface thread only.

namespace orvik {

inline bool g_GodMode = false;

struct RazorPaintArea {
    MediaTrack* track = nullptr;
    RazorEntry entry;
};

/// In track order. A track may have been deleted since.
inline std::vector<RazorPaintArea> g_RazorPaintCache;

/// Replaces the cache by the areas of the active project, which the host keeps for now.
void FillRazorPaintCache();

/// Writes each track of the active project that has cached areas once. The cache stays as it is.
void RestoreRazorEditsFromPaintCache();

} // namespace orvik
