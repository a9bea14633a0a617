#pragma once

#include "platform/reaper/types.h"
#include "project/geometry/spans.h"

#include <optional>

// How the host shares an item's height among its takes. A take that is not shown has no height.

namespace orvik {

/// A place in an item's list of takes. An empty take has a slot but no handle.
struct TakeSlot {
    TakeSlot() = default;
    explicit TakeSlot(MediaItem_Take* ofTake);
    TakeSlot(MediaItem* ofItem, int slotIndex);

    MediaItem* item = nullptr;
    MediaItem_Take* take = nullptr;
    int index = -1;
};

/// The last lane of an item may be a pixel higher than the others.
enum class LastLane { AsDrawn, LikeTheOthers };

VerticalSpan LayoutTakeLane(const TakeSlot& slot, LastLane lastLane, VerticalSpan track);
VerticalSpan GetTakeLaneRectEx(const TakeSlot& slot, LastLane lastLane);
VerticalSpan GetTakeLaneRect(MediaItem_Take* take);
VerticalSpan GetTakeLaneRectByIndex(MediaItem* item, int takeIndex);

/// The rows in which the take's envelopes run.
VerticalSpan GetTakeLaneRectForEnvelope(MediaItem_Take* take);
VerticalSpan GetTakeLaneRectForEnvelopeByIndex(MediaItem* item, int takeIndex);

struct TakeLaneIndex {
    /// Nothing for an empty take that the user has hidden.
    std::optional<int> lane;
    int laneCount = 0;
};

TakeLaneIndex GetTakeLaneIndex(const TakeSlot& slot);

/// Below this height of a lane, the host shows the active take alone.
int GetTakeLaneMinHeight(MediaTrack* track, int laneCount, int trackHeight, int itemHeight);

struct LaneFit {
    int lastLaneHeight = 0;
    /// The item has so many rows to spare that they stay empty below the last lane.
    bool leavesStrip = false;
};

LaneFit FitLanesInHeight(int total, int laneHeight, int laneCount);

struct TakeAtY {
    MediaItem_Take* take = nullptr;
    /// Nothing when there is no lane at that row, or the lanes are too thin to be drawn.
    std::optional<int> index;
};

/// `y` counts from the item's top.
TakeAtY GetTakeAtLaneY(MediaItem* item, int y, MediaTrack* track, int trackHeight);

} // namespace orvik
