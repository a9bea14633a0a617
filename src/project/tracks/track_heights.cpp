/*
 * Sets one height override on the selected tracks, after switching their lane mode to suit, and
 * then has the host lay out its windows again.
 */
#include "project/tracks/track_heights.h"

#include "platform/reaper/functions.h"
#include "platform/reaper/properties.h"
#include "project/tracks/lane_mode.h"

namespace orvik {
namespace {

/// What the host draws as its smallest height.
constexpr double kSmallestHeight = 1.0;
// The host reads an override of 0 as none and returns to the zoom's height.
constexpr double kNoOverride = 0.0;

/// From the master track on.
void SetSelectedHeights(double height)
{
    for (int number = 0; number <= reaper::CountTracks(nullptr); ++number) {
        MediaTrack* track = reaper::CSurf_TrackFromID(number, false);
        if (GetFlag(track, "I_SELECTED"))
            SetNumber(track, "I_HEIGHTOVERRIDE", height);
    }
    // The new overrides show once the host has laid out the track list again.
    reaper::TrackList_AdjustWindows(false);
    reaper::UpdateTimeline();
}

} // namespace

void MinimizeSelectedTracks()
{
    SetFreeModeSelectedTracks(false);
    SetSelectedHeights(kSmallestHeight);
}

void ExpandTracks()
{
    SetFreeModeSelectedTracks(true);
    SetSelectedHeights(kNoOverride);
}

} // namespace orvik
