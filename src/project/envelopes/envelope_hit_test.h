#pragma once

#include "platform/reaper/types.h"
#include "project/geometry/screen_points.h"
#include "project/geometry/spans.h"

#include <optional>

// Where envelopes lie in the arrange view, for the mouse. Spans are in the view's client
// coordinates. Interface thread only.

namespace orvik {

/// The envelope drawn at the point: one of the take's when a take is given, else one of the
/// track's, over its media or in a lane of its own. Null when there is none.
TrackEnvelope* FindEnvelopeLaneAtMouse(MediaTrack* track, MediaItem_Take* take,
                                       const PointInView& point);

enum class EnvelopeHit {
    None,
    Point,
    Segment,
    /// Just above or below the curve, where a drag moves the segment.
    SegmentEdit,
};

struct EnvelopeHitResult {
    EnvelopeHit hit = EnvelopeHit::None;
    /// Of a `Point`.
    std::optional<int> point;
};

/// Tests the envelope as drawn in `lane`; nothing outside its rows.
EnvelopeHitResult HitTestEnvelopeAt(TrackEnvelope* envelope, VerticalSpan lane,
                                    const PointInView& point);

/// The row at which the host draws the value, in the envelope's own lane.
int EnvelopeValueToArrangeY(TrackEnvelope* envelope, double value);

/// Where the host draws a point of the envelope. Only a take envelope's time, which counts from its
/// item's start, gives a column.
struct EnvelopePointInView {
    std::optional<int> x;
    int y = 0;
};
EnvelopePointInView EnvelopeValueToArrangeXY(TrackEnvelope* envelope, double time, double value);

/// Whether the pointer is inside an area of `g_RazorCache`, on the track or on an envelope lane of
/// its own. Edges count as inside.
bool IsMouseOverCachedRazorArea();

} // namespace orvik
