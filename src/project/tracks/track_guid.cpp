/*
 * Compares and finds tracks by GUID, with the master also known by the zero GUID. Both searches go
 * through TrackHasGuid, which accepts either identity.
 */
#include "project/tracks/track_guid.h"

#include "platform/reaper/functions.h"
#include "platform/reaper/ranges.h"

namespace orvik {
namespace {

constexpr reaper::Guid kZeroGuid{};

} // namespace

bool TrackHasGuid(MediaTrack* track, const reaper::Guid& guid)
{
    // A null GUID from the host matches nothing.
    const auto matches = [&guid](const reaper::Guid* own) { return own && *own == guid; };
    return track && (matches(reaper::GetTrackGUID(track)) || matches(GetTrackGuidOrZero(track)));
}

const reaper::Guid* GetTrackGuidOrZero(MediaTrack* track)
{
    if (!track)
        return nullptr;
    // The zero GUID is a constant of this program, while the other pointer comes from the host and
    // belongs to the track.
    return track == reaper::GetMasterTrack(nullptr) ? &kZeroGuid : reaper::GetTrackGUID(track);
}

bool GuidsEqual(const reaper::Guid* a, const reaper::Guid* b)
{
    return a && b && *a == *b;
}

MediaTrack* FindTrackByGuidValue(const reaper::Guid& guid)
{
    // Number 0 is the master and the others count from 1, hence the inclusive end.
    for (int id = 0; id <= reaper::GetNumTracks(); ++id) {
        MediaTrack* track = reaper::CSurf_TrackFromID(id, false);
        if (TrackHasGuid(track, guid))
            return track;
    }
    return nullptr;
}

MediaTrack* FindTrackByGuid(ReaProject* project, const char* guidText)
{
    if (!guidText)
        return nullptr;
    reaper::Guid guid;
    reaper::stringToGuid(guidText, &guid);
    for (MediaTrack* track : Tracks(project)) {
        if (TrackHasGuid(track, guid))
            return track;
    }
    return nullptr;
}

} // namespace orvik
