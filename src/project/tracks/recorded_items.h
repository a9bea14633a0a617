#pragma once

#include "platform/reaper/types.h"

// Deleting what the last recording made, with its media files. Interface thread only.

namespace orvik {

/// Deletes every item of the active project that was not there when its last recording started,
/// and moves the files that they alone played to the recycle bin, with their peaks. Nothing
/// happens before a recording has started in the project since it was opened.
void DeleteLastRecordedItem();

/// Deletes the item's active take, and its file once no other take plays it.
void DeleteRecordedItemWithMedia(MediaItem* item);

} // namespace orvik
