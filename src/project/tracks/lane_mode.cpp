/*
 * Reads and sets how tracks place their items, and switches many tracks between normal mode and
 * fixed lanes. The two bulk calls differ only in the tracks they walk and share one step for each.
 * That step may change a track's mode for a moment to learn the lanes of its items.
 */
#include "project/tracks/lane_mode.h"

#include "base/scope.h"
#include "platform/reaper/properties.h"
#include "platform/reaper/ranges.h"
#include "project/tracks/track_visibility.h"

#include <algorithm>

namespace orvik {
namespace {

void SetFreeMode(MediaTrack* track, bool off)
{
    if (!IsTrackShownInTcp(track))
        return;
    // A track with free positioning goes to normal when lanes are turned off, but is left alone
    // when they are turned on.
    const bool isNormal = GetLaneMode(track) == LaneMode::Normal;
    if (off && !isNormal)
        SetLaneMode(track, LaneMode::Normal);
    else if (!off && isNormal && TrackUsesSeveralFixedLanes(track))
        SetLaneMode(track, LaneMode::FixedLanes);
}

} // namespace

LaneMode GetLaneMode(MediaTrack* track)
{
    return static_cast<LaneMode>(GetInt(track, "I_FREEMODE"));
}

void SetLaneMode(MediaTrack* track, LaneMode mode)
{
    SetNumber(track, "I_FREEMODE", static_cast<int>(mode));
}

bool TrackUsesSeveralFixedLanes(MediaTrack* track)
{
    // The host reports an item's lane only while its track shows fixed lanes.
    const ScopeExit restore{[track, mode = GetLaneMode(track)] { SetLaneMode(track, mode); }};
    // The guard above must capture the old mode before this line changes it.
    SetLaneMode(track, LaneMode::FixedLanes);

    const auto items = ItemsOf(track);
    const auto lane = [](MediaItem* item) { return GetInt(item, "I_FIXEDLANE"); };
    // Comparing neighbours is enough: lanes 0, 0, 1 differ at the second pair, while equal lanes
    // or no items give false.
    return std::ranges::adjacent_find(items, std::ranges::not_equal_to{}, lane) != items.end();
}

void SetFreeModeAllTracks(bool off)
{
    for (MediaTrack* track : Tracks())
        SetFreeMode(track, off);
}

void SetFreeModeSelectedTracks(bool off)
{
    for (MediaTrack* track : SelectedTracks())
        SetFreeMode(track, off);
}

} // namespace orvik
