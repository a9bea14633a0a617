/*
 * Looks tracks up by their id in the set, through an index into `tracks`, and reads the name that
 * the host shows for one.
 */
#include "live_import/import_state.h"

#include "platform/reaper/functions.h"

namespace orvik::live {

const LiveTrackRef* ImportState::FindTrack(std::string_view liveId) const
{
    const auto found = hostIndexByLiveId.find(liveId);
    return found == hostIndexByLiveId.end() ? nullptr : &tracks[found->second];
}

std::string ShownTrackName(MediaTrack* track)
{
    char name[256]{};
    if (track)
        reaper::GetTrackName(track, name, sizeof name);
    return name;
}

} // namespace orvik::live
