#pragma once

#include "platform/gfx/canvas.h"
#include "platform/reaper/types.h"
#include "project/geometry/time_axis.h"

#include <optional>
#include <vector>

#include <windows.h>

// Where the host last drew items and tracks. Rectangles are in the arrange view's client
// coordinates.

namespace orvik {

struct ItemArrangeRect {
    gfx::Rect item;
    /// The item's track with its envelope lanes.
    VerticalSpan track;
};

ItemArrangeRect GetItemArrangeRect(MediaItem* item, const TimeAxis& axis = {});

/// Without the track's envelope lanes.
gfx::Rect GetTrackTimeRangeRect(MediaTrack* track, TimeRange range, const TimeAxis& axis = {});

/// The items of the track under the point that reach it when widened by `margin` pixels on both
/// sides and raised by a label's height. None over an envelope.
std::vector<MediaItem*> GetItemsNearPoint(POINT screen, int margin, const TimeAxis& axis = {});

/// Looks up to seven pixels to the right of the point, then to its left. Null when there is none.
MediaItem* FindItemNearPoint(POINT screen);

enum class TrackPart { MediaLane, EnvelopeLanes };

std::optional<TrackPart> GetTrackPartAtY(int screenY);

} // namespace orvik
