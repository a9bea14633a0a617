/*
 * Turns a point on the screen into the track, envelope, panel control, item or take under it.
 * HitTest finds the track's row through the layout, ItemAt starts from that result and searches
 * the track's items, and TakeAt chooses among the takes of one item. Positions are asked for on
 * each call, so no state is kept here.
 */
#include "model/layout/hit_test.h"

#include "model/host.h"
#include "model/layout/lanes.h"
#include "model/layout/track_panel.h"

namespace standin {
namespace {

constexpr std::string_view kArrange = "arrange";
constexpr int kLockedBit = 1;

Envelope* EnvelopeInOwnLaneAt(Host& host, const Track& track, int screenY)
{
    const Rect bounds = host.layout.BoundsOf(track);
    // Overlay envelopes are in the same list and share the media's rows, so a point on the track
    // itself must be turned away before the loop.
    if (screenY < bounds.Bottom())
        return nullptr;
    for (const EnvelopeLane& lane : EnvelopeLanes(host, track)) {
        if (lane.span.Contains(screenY - bounds.y))
            return lane.envelope;
    }
    return nullptr;
}

std::string_view PanelThingAt(Host& host, const Hit& hit, Point screen)
{
    if (hit.envelope)
        return "envcp";
    for (const PanelControl& control : PanelControls(host, *hit.track)) {
        if (control.bounds.Contains(screen))
            return control.name;
    }
    return "tcp";
}

} // namespace

Hit HitTest(Host& host, Point screen)
{
    const Rect arrange = host.layout.ClientBounds();
    const bool inArrange = arrange.Contains(screen);
    if (!inArrange && !host.GetDisplay().TrackPanelBounds().Contains(screen))
        return {};

    Hit hit{.thing = inArrange ? kArrange : ""};
    const int y = screen.y - arrange.y;
    // One pixel row is asked for. A spacer belongs to no row, so a point in one leaves the track
    // null.
    if (const auto rows = host.layout.RowsBetween(y, y + 1); !rows.empty()) {
        hit.track = rows.front().track;
        hit.envelope = EnvelopeInOwnLaneAt(host, *hit.track, screen.y);
        if (!inArrange)
            hit.thing = PanelThingAt(host, hit, screen);
    }
    return hit;
}

Item* ItemAt(Host& host, Point screen, bool allowLocked)
{
    const Hit hit = HitTest(host, screen);
    if (!hit.track || hit.thing != kArrange)
        return nullptr;

    Layout& layout = host.layout;
    const int x = screen.x - layout.ClientBounds().x;
    const int y = screen.y - layout.BoundsOf(*hit.track).y;
    Item* topmost = nullptr;
    for (const auto& item : hit.track->items) {
        // This relies on the items being in order of position: the first one that starts right of
        // the point ends the search.
        if (layout.XOf(item->position) > x)
            break;
        // The right edge is exclusive: an item drawn from 100 to 150 is hit at 149 but not at 150.
        if (layout.XOf(item->End()) <= x || (!allowLocked && (item->locked & kLockedBit) != 0))
            continue;
        const Span rows = ItemSpan(host, *item);
        // There is no early return, so where items overlap the last match in the list wins.
        if (y >= rows.top - LabelHeightAbove(host, *item) && y < rows.Bottom())
            topmost = item.get();
    }
    return topmost;
}

Take* TakeAt(Host& host, const Item& item, Point screen)
{
    const int y = screen.y - host.layout.BoundsOf(*item.track).y;
    for (const auto& take : item.takes) {
        // A placeholder's lane gives null, not the active take. The fallback below serves points
        // outside the lanes, such as on the label.
        if (TakeSpan(host, *take).Contains(y))
            return take->isPlaceholder ? nullptr : take.get();
    }
    return item.ActiveTake();
}

} // namespace standin
