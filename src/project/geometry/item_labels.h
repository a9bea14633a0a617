#pragma once

#include "platform/reaper/types.h"
#include "project/geometry/spans.h"

namespace orvik {

/// The pixels of a track's height that its items do not get.
struct ItemMargins {
    /// Of the label above the items; 0 when there is none or the track is too low for it.
    int labelHeight = 0;
    /// Below the items.
    int itemGap = 0;
};

ItemMargins GetItemLabelHeight(int trackHeight);

/// Whether the user has labels drawn above the items rather than inside them.
bool AreLabelsAboveItems();

struct TrackItemArea {
    VerticalSpan track;
    ItemMargins margins;
};

TrackItemArea GetTrackItemArea(MediaTrack* track);

/// The item's rows as it was last drawn. Empty on a hidden track and for a null item.
VerticalSpan GetItemLaneRect(MediaItem* item, VerticalSpan track);

void SetLabelItemsBit10(bool clear);

} // namespace orvik
