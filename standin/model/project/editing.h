#pragma once

#include "model/project/project.h"

namespace standin {

void SelectAllItems(Project& project, bool selected);
/// Null unselects every track.
void SelectOnlyTrack(Project& project, Track* track);

/// Adds a copy with new identities, on the same or another track.
Item& CopyItem(const Item& item, Track& track, double position);
/// The same from an item's chunk.
Item& PasteItem(Chunk block, Track& track, double position);

/// Cuts off what lies outside `range`, which must overlap the item.
void TrimItem(Item& item, TimeRange range);

/// Cuts the item in two and returns the right half; null when `seconds` is not inside the item.
Item* SplitItem(Item& item, double seconds);

/// Moves the selected tracks to before the track at `index`. With `intoFolder` they become children
/// of the track above that place. False when no track is selected.
bool MoveSelectedTracks(Project& project, int index, bool intoFolder);

} // namespace standin
