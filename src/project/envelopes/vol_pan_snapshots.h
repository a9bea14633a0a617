#pragma once

#include "platform/reaper/types.h"

#include <vector>

namespace orvik {

/// A track's volume and pan as last seen. The host also reports values that have not changed;
/// comparing with these tells such a report from a move of the control.
struct TrackVolPanSnapshot {
    explicit TrackVolPanSnapshot(MediaTrack* track);

    reaper::Guid guid;
    double volume;
    double pan;
};

/// One for each track of the active project, in order, without the master.
inline std::vector<TrackVolPanSnapshot> g_TrackVolPanSnapshots;

void RebuildTrackVolPanSnapshots();

} // namespace orvik
