#pragma once

#include "platform/reaper/types.h"

// The host's duplicate and paste, leaving only what they created selected; and small item
// utilities. Interface thread only.

namespace orvik {

/// Each runs its host command with automatic crossfades off. The command passes through the
/// command hook, which must let it by.
void DuplicateItemsKeepSelection();
void PasteItemsKeepSelection();

/// Narrower than 8 pixels at the current zoom.
bool IsItemTooNarrow(MediaItem* item);

bool TrackHasOverlappingItems(MediaTrack* track);

/// The project time at an x of the arrange view's client area, snapped to the grid on request.
double TimeAtArrangeX(int x, bool snap);

/// Unselects the selected items that lie outside the time selection, when there is one.
void TrimSelectionToTimeSelection();

} // namespace orvik
