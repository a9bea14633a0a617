/*
 * Reads volume, pan and GUID of the project's tracks into one shared list. A rebuild clears and
 * refills it, so references to its elements do not outlive the call.
 */
#include "project/envelopes/vol_pan_snapshots.h"

#include "platform/reaper/properties.h"
#include "platform/reaper/ranges.h"

namespace orvik {

TrackVolPanSnapshot::TrackVolPanSnapshot(MediaTrack* track)
    : volume{GetNumber(track, "D_VOL")}, pan{GetNumber(track, "D_PAN")}
{
    if (const reaper::Guid* trackGuid = reaper::GetTrackGUID(track))
        guid = *trackGuid;
}

void RebuildTrackVolPanSnapshots()
{
    g_TrackVolPanSnapshots.clear();
    for (MediaTrack* track : Tracks())
        g_TrackVolPanSnapshots.emplace_back(track);
}

} // namespace orvik
