#pragma once

#include "platform/reaper/types.h"

#include <memory>
#include <vector>

// Every zoom operation records the zoom state that it ends in, per project, newest first.
// Interface thread only.

namespace orvik {

struct ZoomState {
    /// "I_HEIGHTOVERRIDE" of each track, the master first.
    std::vector<int> heights;
    double hzoom = 0.0;
    float vzoom = 0.0F;
    /// The track at the top edge of the view, and how many of its rows lie above it.
    MediaTrack* anchorTrack = nullptr;
    int anchorOffset = 0;
    int hscroll = 0;

    void Capture();
    void CaptureScrollAnchor();

    /// By the zoom alone: the anchor and the scroll position are not compared.
    bool HasSameZoom(const ZoomState& other) const;
};

inline constexpr std::size_t kZoomHistoryLength = 50;

void RecordZoomHistory();

/// The active project's, newest first.
const std::vector<std::unique_ptr<ZoomState>>& ZoomHistory();

} // namespace orvik
