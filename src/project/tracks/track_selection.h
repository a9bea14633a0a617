#pragma once

#include "platform/reaper/types.h"

#include <span>
#include <vector>

namespace orvik {

/// In track order, without the master.
std::vector<MediaTrack*> GetSelectedTracks();

/// Selects exactly the listed tracks.
void SetSelectedTracks(std::span<MediaTrack* const> tracks);

/// Adds the listed tracks to the selection. Handles that have gone stale are passed over.
void SelectTracksInList(std::span<MediaTrack* const> tracks);

} // namespace orvik
