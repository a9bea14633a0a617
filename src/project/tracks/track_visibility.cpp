#include "project/tracks/track_visibility.h"

#include "core/host/config_variables.h"
#include "platform/reaper/functions.h"
#include "platform/reaper/properties.h"

namespace orvik {

bool IsTrackShownInTcp(MediaTrack* track)
{
    if (!track)
        return false;
    if (track == reaper::GetMasterTrack(nullptr))
        return LoadConfigValue<int>(ResolveConfigVar("showmaintrack")).value_or(0) != 0 &&
               GetInt(track, "I_WNDH") != 0;
    return GetFlag(track, "B_SHOWINTCP") && GetFlag(track, "I_WNDH");
}

} // namespace orvik
