/*
 * Turns places in the arrange view into host selection. One function compares item rectangles with
 * a client-area rectangle, so both must use the same coordinates; the other asks the host for the
 * track at the pointer's screen position.
 */
#include "arrange/arrange_selection.h"

#include "core/host/host_windows.h"
#include "platform/reaper/functions.h"
#include "platform/reaper/ranges.h"
#include "project/geometry/arrange_rects.h"
#include "project/geometry/intervals.h"
#include "project/items/all_items.h"

namespace orvik {

void SelectItemsInRect(const RECT& clientRect)
{
    const TimeAxis axis;
    const Interval columns{static_cast<double>(clientRect.left),
                           static_cast<double>(clientRect.right)};
    const Interval rows{static_cast<double>(clientRect.top),
                        static_cast<double>(clientRect.bottom)};
    for (MediaItem* item : CollectAllItems()) {
        const gfx::Rect rect = GetItemArrangeRect(item, axis).item;
        const Interval itemColumns{static_cast<double>(rect.x),
                                   static_cast<double>(rect.x + rect.width)};
        const Interval itemRows{static_cast<double>(rect.y),
                                static_cast<double>(rect.y + rect.height)};
        // Written for each item, hit or not, so an item outside the rectangle loses its selection.
        // Both axes must overlap.
        reaper::SetMediaItemSelected(item, RangeOverlapsArea(itemColumns, columns) &&
                                               RangeOverlapsArea(itemRows, rows));
    }
}

void SelectTrackUnderMouseAndFocus()
{
    POINT cursor{};
    GetCursorPos(&cursor);
    // With no track at the point the track selection stays as it was, yet the focus still moves.
    if (MediaTrack* track = reaper::GetTrackFromPoint(cursor.x, cursor.y, nullptr))
        reaper::SetOnlyTrackSelected(track);
    SetFocus(GetArrangeWindow());
}

} // namespace orvik
