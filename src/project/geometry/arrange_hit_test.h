#pragma once

#include "platform/reaper/types.h"
#include "project/geometry/arrange_zone.h"

#include <optional>

#include <windows.h>

// What lies under a point of the arrange view, as one zone chosen by priority among all that the
// point touches. Interface thread only.

namespace orvik {

struct ArrangeHit {
    ArrangeZone zone = ArrangeZone::Nozone;
    /// Of an envelope zone, while the host still knows it.
    TrackEnvelope* envelope = nullptr;
    /// Of an `EnvelopePoint`.
    std::optional<int> pointIndex;
    /// Whether the last item looked at shows no label; nothing when no item was near.
    std::optional<bool> noLabel;
};

/// The position of an item on the screen, in the view's client coordinates.
struct ItemZoneBounds {
    int left = 0;
    int right = 0;
    /// The band that holds the label, which may lie above the item.
    int upperTop = 0;
    int upperBottom = 0;
    int bottom = 0;
};

/// The zone of the item's edges, bands and lower part at the point; `Nozone` when it is none.
ArrangeZone ClassifyItemPosition(const ItemZoneBounds& item, POINT client);

/// At a point of the screen; the cursor's when none is given.
ArrangeHit HitTestArrangeZone(std::optional<POINT> screen = std::nullopt);

inline ArrangeZone HitTestArrangeZoneAtCursor()
{
    return HitTestArrangeZone().zone;
}

} // namespace orvik
