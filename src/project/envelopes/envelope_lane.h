#pragma once

#include "platform/reaper/types.h"
#include "project/geometry/spans.h"

// Where the host last drew an envelope. One that is null or gone is drawn nowhere.

namespace orvik {

/// False for an envelope that lies over its track's items.
bool IsEnvelopeInOwnLane(TrackEnvelope* envelope);

bool IsEnvelopeLaneShown(TrackEnvelope* envelope);

enum class LanePart {
    Whole,
    /// Without the margins above and below the curve.
    Used,
};

/// Of a track envelope, whose track is looked up when it is not given.
VerticalSpan GetEnvelopeLaneExtent(TrackEnvelope* envelope, LanePart part,
                                   MediaTrack* track = nullptr);

/// The row of a position from 0 at the bottom of the lane to 1 at its top.
int LanePositionToY(VerticalSpan lane, double position);

} // namespace orvik
