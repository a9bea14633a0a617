#pragma once

#include "platform/reaper/types.h"
#include "project/geometry/time_axis.h"

#include <windows.h>

// What lies at a point of the screen, in the terms of the arrange view.

namespace orvik {

/// The part of the arrange window's width that its vertical scroll bar takes.
inline constexpr int kArrangeScrollBarWidth = 17;

struct TimeAtPoint {
    double seconds = 0.0;
    double viewStart = 0.0;
    double viewEnd = 0.0;
    double pixelsPerSecond = 0.0;
};

/// The point need not lie inside the view.
TimeAtPoint ScreenPointToTimeEx(POINT screen);
double ScreenPointToTime(POINT screen);

/// A point of the screen with what the view shows there: read once for a whole mouse event.
struct PointInView {
    POINT screen{};
    /// In the arrange view's client coordinates.
    POINT client{};
    TimeAtPoint time;

    /// The client column of a time, as the host rounds it.
    int ToColumn(double seconds) const;
};

/// The same as `ScreenPointToTimeEx` gives, but for the view that `axis` read.
PointInView ReadPointInView(POINT screen, const TimeAxis& axis);

/// In the arrange view's client coordinates.
POINT ScreenToArrange(POINT screen);
int ScreenToArrangeX(POINT screen);
int ScreenToArrangeY(POINT screen);

struct ItemAtPoint {
    MediaItem* item = nullptr;
    MediaItem_Take* take = nullptr;
};

ItemAtPoint HostGetItemFromPoint(POINT screen, bool allowLocked);

/// The host's word on which part of a track was hit.
enum TrackHit : int { kHitMediaLane = 0, kHitEnvelope = 1, kHitEffects = 2 };

struct TrackAtPoint {
    MediaTrack* track = nullptr;

    /// A `TrackHit`.
    int info = 0;
};

TrackAtPoint HostGetTrackFromPoint(POINT screen);

} // namespace orvik
