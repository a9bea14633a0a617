#pragma once

#include "platform/reaper/types.h"

// The master track's GUID does not survive saving, so what is stored names it by the zero GUID.

namespace orvik {

/// The master answers to its own GUID and to zero.
bool TrackHasGuid(MediaTrack* track, const reaper::Guid& guid);

/// Zero for the master, null for a null track. Good as long as the track.
const reaper::Guid* GetTrackGuidOrZero(MediaTrack* track);

/// Both given and the same.
bool GuidsEqual(const reaper::Guid* a, const reaper::Guid* b);

/// Among the master, which also answers to zero, and the other tracks of the active project.
MediaTrack* FindTrackByGuidValue(const reaper::Guid& guid);

/// By the GUID's text. Null for no text or no such track; the master is not searched.
MediaTrack* FindTrackByGuid(ReaProject* project, const char* guidText);

} // namespace orvik
