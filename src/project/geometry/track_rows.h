#pragma once

#include "platform/reaper/types.h"
#include "project/geometry/spans.h"

#include <optional>

// The rows of pixels that the host gives a track and the spacer above it.

namespace orvik {

/// Without its envelope lanes.
VerticalSpan GetTrackRows(MediaTrack* track);

/// The rows between two fractions of a track's height, as free items and razor areas have them.
VerticalSpan GetFractionOfRows(VerticalSpan track, Interval fractions);

enum class TrackView { Arrange, Mixer };

/// The spacer of a hidden track is drawn above the next visible one.
bool HasSpacerAbove(MediaTrack* track, TrackView view = TrackView::Arrange);

/// In pixels; the most that a spacer can have for a null track. A low track has a low spacer:
/// `trackHeight` asks what it would be at another height than the present one.
int GetSpacerHeightAboveTrack(MediaTrack* track, TrackView view = TrackView::Arrange,
                              std::optional<int> trackHeight = std::nullopt);

/// Empty for a hidden track.
VerticalSpan GetTrackExtentWithSpacer(MediaTrack* track);

} // namespace orvik
