/*
 * Turns the offsets and heights that the host reports for an envelope into rows of the arrange
 * view.
 */
#include "project/envelopes/envelope_lane.h"

#include "platform/reaper/handles.h"
#include "platform/reaper/properties.h"
#include "project/envelopes/envelope_owner.h"

namespace orvik {

// Offsets count from the track's top: on a track 80 high, 80 is a lane below it and 20 lies over
// the items.
bool IsEnvelopeInOwnLane(TrackEnvelope* envelope)
{
    MediaTrack* track = FindEnvelopeOwnerTrack(envelope);
    return track && GetInt(envelope, "I_TCPY") >= GetInt(track, "I_TCPH");
}

bool IsEnvelopeLaneShown(TrackEnvelope* envelope)
{
    return IsValid(envelope) && GetNumber(envelope, "I_TCPY_USED") > 0.0;
}

VerticalSpan GetEnvelopeLaneExtent(TrackEnvelope* envelope, LanePart part, MediaTrack* track)
{
    if (!track)
        track = FindEnvelopeParentTrack(envelope);
    if (!track || !IsValid(envelope))
        return {};
    const bool used = part == LanePart::Used;
    return {.top = GetInt(track, "I_TCPY") + GetInt(envelope, used ? "I_TCPY_USED" : "I_TCPY"),
            .height = GetInt(envelope, used ? "I_TCPH_USED" : "I_TCPH")};
}

// Rows grow downward: top 100, height 40 and position 0.25 give 130.
int LanePositionToY(VerticalSpan lane, double position)
{
    return lane.Bottom() - RoundToInt(position * lane.height);
}

} // namespace orvik
