#pragma once

#include "live_import/clip_playback.h"
#include "platform/reaper/types.h"

namespace orvik::live {

/// Has the item's only take play that part of its source: the source moves, whole, into the host's
/// section source. The take's handle may change; returns the new one, or null when the host
/// refuses, which leaves the item as it was.
MediaItem_Take* PlaySection(MediaItem* item, const SampleSection& section);

} // namespace orvik::live
