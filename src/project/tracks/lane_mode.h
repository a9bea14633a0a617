#pragma once

#include "platform/reaper/types.h"

namespace orvik {

/// How a track places its items vertically: the values of "I_FREEMODE".
enum class LaneMode { Normal = 0, FreePositioning = 1, FixedLanes = 2 };

LaneMode GetLaneMode(MediaTrack* track);
void SetLaneMode(MediaTrack* track, LaneMode mode);

/// True when the track's items would lie on more than one lane if it showed fixed lanes.
bool TrackUsesSeveralFixedLanes(MediaTrack* track);

/// For the tracks shown in the track panel: `off` puts each into normal mode; otherwise a track in
/// normal mode gets its fixed lanes back if it uses several.
void SetFreeModeAllTracks(bool off);
void SetFreeModeSelectedTracks(bool off);

} // namespace orvik
