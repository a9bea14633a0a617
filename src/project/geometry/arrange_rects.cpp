/*
 * Translates between project objects and the pixels they occupy in the arrange view, in both
 * directions. Rectangles combine columns from a time axis with rows that the host reports for
 * tracks and items. The searches start from a screen point or row, and either compare it with
 * those rectangles and rows or ask the host directly.
 */
#include "project/geometry/arrange_rects.h"

#include "core/host/theme_metrics.h"
#include "platform/reaper/properties.h"
#include "platform/reaper/ranges.h"
#include "project/geometry/screen_points.h"
#include "project/geometry/track_rows.h"
#include "project/items/item_extent.h"

namespace orvik {
namespace {

gfx::Rect MakeRect(TimeRange time, VerticalSpan rows, const TimeAxis& axis)
{
    // Both ends go through the axis and the width is their difference, so ranges that meet in time
    // share a column, without a gap or overlap from rounding.
    const int left = axis.ToX(time.start);
    return {.x = left, .y = rows.top, .width = axis.ToX(time.end) - left, .height = rows.height};
}

} // namespace

ItemArrangeRect GetItemArrangeRect(MediaItem* item, const TimeAxis& axis)
{
    MediaTrack* track = reaper::GetMediaItem_Track(item);
    // An item's last drawn row counts from its track's top, so the track's own position has to be
    // added to get a row of the view.
    const int trackTop = GetInt(track, "I_TCPY");
    const VerticalSpan rows{trackTop + GetInt(item, "I_LASTY"), GetInt(item, "I_LASTH")};
    return {.item = MakeRect(GetItemTimeRange(item), rows, axis),
            .track = {trackTop, GetInt(track, "I_WNDH")}};
}

gfx::Rect GetTrackTimeRangeRect(MediaTrack* track, TimeRange range, const TimeAxis& axis)
{
    return MakeRect(range, GetTrackRows(track), axis);
}

std::vector<MediaItem*> GetItemsNearPoint(POINT screen, int margin, const TimeAxis& axis)
{
    std::vector<MediaItem*> items;
    const auto [track, info] = HostGetTrackFromPoint(screen);
    if (!track || info == kHitEnvelope)
        return items;

    const POINT point = ScreenToArrange(screen);
    const int labelHeight = GetThemeFontLineHeight();
    for (MediaItem* item : ItemsOf(track)) {
        const TimeRange time = GetItemTimeRange(item);
        // Both limits are exclusive: with a margin of 12, an item on columns 100 to 200 is reached
        // from 89 to 211.
        if (point.x <= axis.ToX(time.start) - margin || point.x >= axis.ToX(time.end) + margin)
            continue;
        const gfx::Rect rect = GetItemArrangeRect(item, axis).item;
        if (point.y > rect.y - labelHeight && point.y < rect.y + rect.height)
            items.push_back(item);
    }
    return items;
}

MediaItem* FindItemNearPoint(POINT screen)
{
    constexpr int kReach = 7;
    // The whole right side is probed before the left, so an item seven pixels to the right wins
    // over one a single pixel to the left.
    for (const int direction : {1, -1}) {
        for (int distance = 0; distance <= kReach; ++distance) {
            const POINT probe{screen.x + direction * distance, screen.y};
            if (MediaItem* item = HostGetItemFromPoint(probe, true).item)
                return item;
        }
    }
    return nullptr;
}

std::optional<TrackPart> GetTrackPartAtY(int screenY)
{
    const int y = ScreenToArrangeY({0, screenY});
    for (MediaTrack* track : Tracks()) {
        const VerticalSpan rows = GetTrackRows(track);
        if (IsBetween(y, rows.top, rows.Bottom()))
            return TrackPart::MediaLane;
        // This span starts at the track's top too, so it means envelope lanes only because the
        // media rows were ruled out first.
        if (IsBetween(y, rows.top, rows.top + GetInt(track, "I_WNDH")))
            return TrackPart::EnvelopeLanes;
    }
    return std::nullopt;
}

} // namespace orvik
