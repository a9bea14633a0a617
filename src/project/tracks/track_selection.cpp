#include "project/tracks/track_selection.h"

#include "platform/reaper/ranges.h"

#include <algorithm>

namespace orvik {

std::vector<MediaTrack*> GetSelectedTracks()
{
    // The host finds each selected track by counting from the first, so one pass is cheaper.
    std::vector<MediaTrack*> selected;
    for (MediaTrack* track : Tracks()) {
        if (reaper::IsTrackSelected(track))
            selected.push_back(track);
    }
    return selected;
}

void SetSelectedTracks(std::span<MediaTrack* const> tracks)
{
    for (MediaTrack* track : Tracks())
        reaper::SetTrackSelected(track, false);
    SelectTracksInList(tracks);
}

void SelectTracksInList(std::span<MediaTrack* const> tracks)
{
    for (MediaTrack* track : Tracks()) {
        if (std::ranges::find(tracks, track) != tracks.end())
            reaper::SetTrackSelected(track, true);
    }
}

} // namespace orvik
