#pragma once

#include "platform/reaper/types.h"

namespace orvik {

/// Whether the take is its item's active take and shows its editor inside the item.
bool TakeHasInlineEditor(MediaItem_Take* take);

/// The active take of the first selected item, when it is MIDI and its inline editor is open.
MediaItem_Take* SelectedInlineMidiTake();

} // namespace orvik
