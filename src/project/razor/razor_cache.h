#pragma once

#include "platform/reaper/types.h"
#include "project/geometry/spans.h"

#include <optional>
#include <vector>

namespace orvik {

/// The points of one envelope that lie inside a razor area.
struct RazorEnvelopeSpan {
    TrackEnvelope* envelope = nullptr;
    std::optional<int> firstPoint;
    std::optional<int> lastPoint;
    /// As they were when the span was read, which is where a drag starts from.
    std::vector<double> pointValues;
};

RazorEnvelopeSpan ReadRazorSpan(TrackEnvelope* envelope, TimeRange range);

/// A razor area with what lies inside it. Areas of the same time on a track and the envelope lanes
/// below it are one.
struct RazorArea {
    /// False when the area begins on an envelope lane.
    bool onTrack = false;
    MediaTrack* track = nullptr;
    double startTime = 0.0;
    double endTime = 0.0;
    /// Fractions of the track's height.
    double areaTop = 0.0;
    double areaBottom = 0.0;
    std::vector<MediaItem*> items;
    std::vector<RazorEnvelopeSpan> envelopes;

    TimeRange Time() const { return {startTime, endTime}; }
    bool HoldsItem(MediaItem* item) const;
    const RazorEnvelopeSpan* FindSpan(TrackEnvelope* envelope) const;
};

/// The areas of the active project, in track order.
std::vector<RazorArea> BuildRazorCache();

/// The areas as of the last time that someone assigned `BuildRazorCache()`. Nothing tells it of
/// deletions: compare its handles freely, but validate one before passing it to the host.
/// Interface thread only.
inline std::vector<RazorArea> g_RazorCache;

bool IsItemInRazorCache(MediaItem* item);

} // namespace orvik
