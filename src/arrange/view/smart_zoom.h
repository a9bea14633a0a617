#pragma once

#include <cstdint>
#include <vector>

// Smart zoom saves the whole arrange view of the project and zooms onto what the mouse points at;
// the second call puts the view back. Interface thread only.

namespace orvik {

/// The view of one project as smart zoom saved it.
struct ArrangeState {
    double hzoom = 0.0;
    float vzoom = 0.0F;
    int hscroll = 0;
    int vscroll = 0;
    /// By track identifier, the master first.
    std::vector<int> heightOverrides;
    std::vector<int> visibility;
    /// Of every track envelope, tracks in identifier order.
    std::vector<int> envelopeLaneHeights;
    std::vector<std::uint8_t> envelopeVisible;
    bool hasHorizontal = false;
    bool hasVertical = false;

    void Capture(bool horizontal, bool vertical);

    /// Tracks and envelopes are matched by their place, not by their identity.
    void Restore();
};

/// One for all projects.
inline bool g_SmartZoomActive = false;

void ToggleSmartZoom();

/// Captures the vertical view only for a mode below 3.
void ToggleSmartZoomWithOptions(int captureMode, int, int);

} // namespace orvik
