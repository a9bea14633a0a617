/*
 * Turns the host's track properties into vertical pixel spans: a track's own rows, a fraction of
 * them, and the rows with the spacer on top. A spacer is as high as the configured maximum allows,
 * capped by the height of one lane, so the extent depends on both the track and the setting.
 * Whether there is a spacer at all is found by walking up over hidden tracks. Nothing is kept
 * between calls.
 */
#include "project/geometry/track_rows.h"

#include "core/host/config_variables.h"
#include "platform/reaper/functions.h"
#include "platform/reaper/properties.h"
#include "project/tracks/lane_mode.h"

#include <algorithm>

namespace orvik {
namespace {

/// A track with big fixed lanes is as high as all of them, but its spacer goes by one.
int CountBigLanes(MediaTrack* track)
{
    constexpr int kBigLanes = 8;
    const bool hasBigLanes = GetLaneMode(track) == LaneMode::FixedLanes &&
                             !GetFlag(track, "C_LANESCOLLAPSED") &&
                             (GetInt(track, "C_LANESETTINGS") & kBigLanes) != 0;
    return hasBigLanes ? std::max(GetInt(track, "I_NUMFIXEDLANES"), 1) : 1;
}

} // namespace

VerticalSpan GetTrackRows(MediaTrack* track)
{
    return {.top = GetInt(track, "I_TCPY"), .height = GetInt(track, "I_TCPH")};
}

VerticalSpan GetFractionOfRows(VerticalSpan track, Interval fractions)
{
    // Both edges are truncated from the same top and the height is their difference, so
    // neighbouring fractions meet without a gap: 101 rows split at 0.5 give 50 and 51.
    const auto rowsAbove = [&](double fraction) {
        return TruncToInt(track.height * std::clamp(fraction, 0.0, 1.0));
    };
    return {.top = track.top + rowsAbove(fractions.start),
            .height = rowsAbove(fractions.end) - rowsAbove(fractions.start)};
}

bool HasSpacerAbove(MediaTrack* track, TrackView view)
{
    if (GetFlag(track, "I_SPACER"))
        return true;
    // Track numbers count from 1 and GetTrack from 0, so track 5 starts at index 3, the one
    // directly above. The first visible track ends the walk, as a spacer further up is drawn above
    // that one.
    for (int index = GetInt(track, "IP_TRACKNUMBER") - 2; index >= 0; --index) {
        MediaTrack* above = reaper::GetTrack(nullptr, index);
        if (reaper::IsTrackVisible(above, view == TrackView::Mixer))
            return false;
        if (GetFlag(above, "I_SPACER"))
            return true;
    }
    return false;
}

int GetSpacerHeightAboveTrack(MediaTrack* track, TrackView view, std::optional<int> trackHeight)
{
    if (track && !HasSpacerAbove(track, view))
        return 0;
    const int most = GetConfigInt("trackgapmax", 0);
    if (!track || view == TrackView::Mixer)
        return most;
    return std::min(most, trackHeight.value_or(GetInt(track, "I_TCPH")) / CountBigLanes(track));
}

VerticalSpan GetTrackExtentWithSpacer(MediaTrack* track)
{
    const VerticalSpan rows = GetTrackRows(track);
    const int spacer = GetSpacerHeightAboveTrack(track);
    return {.top = rows.top - spacer, .height = rows.height == 0 ? 0 : rows.height + spacer};
}

} // namespace orvik
