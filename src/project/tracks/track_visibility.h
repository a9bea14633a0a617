#pragma once

#include "platform/reaper/types.h"

namespace orvik {

/// True when the track takes up room in the track panel, on screen or not. False for null.
bool IsTrackShownInTcp(MediaTrack* track);

} // namespace orvik
