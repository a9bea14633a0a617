#pragma once

#include "platform/reaper/types.h"

// Items on a track's fixed lanes ("I_FIXEDLANE"): overlapping items move apart, except for pairs
// that only form an automatic crossfade. Interface thread only.

namespace orvik {

/// The two overlap exactly by the length of their automatic fades.
bool IsExactAutoCrossfade(MediaItem* a, MediaItem* b);

/// Another item on the same lane of the track overlaps this one and crossfades with it.
bool HasAutoCrossfadeOnLane(MediaItem* item);

/// Another item on the same lane overlaps this one by more than the tolerance at either side.
bool IsItemInFixedLaneAt(MediaItem* item, double toleranceSeconds);

/// Moves each item that overlaps an earlier one on its lane to the next lane. True when one moved.
bool MoveOverlappingItemsToNextLaneOnTrack(MediaTrack* track);

/// The same over the tracks shown in the track panel. When an item moved, the item selection and
/// the razor areas are cleared, as they no longer match what they held.
void MoveOverlappingItemsToNextLane();

/// Shortens each selected item that a later one overlaps, splitting it around a later one that
/// ends inside it.
void TrimSelectedItemOverlaps();

} // namespace orvik
