/*
 * Converts between project time, stacked track rows and pixels. The horizontal view is a start
 * time and a zoom, the vertical one a scroll offset, and both are kept in the project's view
 * state, not here. Track positions come from rows_ less the scroll offset, and places within a
 * track from the lane functions. Zoom and ScrollTo change the view, drop the thumb set for that
 * axis and invalidate the display.
 */
#include "model/layout/layout.h"

#include "model/host.h"
#include "model/layout/lanes.h"
#include "model/project/tokens.h"

#include <algorithm>
#include <cmath>

namespace standin {
namespace {

constexpr double kLeastZoom = 0.007;
constexpr double kGreatestZoom = 1'000'000.0;

/// Far off screen, yet safe to add to and subtract from.
constexpr double kFarthestPixel = 500'000'000.0;

/// The empty rows that can be scrolled to below the last track.
constexpr int kRoomBelowTracks = 60;

/// The time line has no end: its bar always offers this many pages more.
constexpr int kPagesAhead = 10;

int NearestPixel(double x)
{
    // The limit must come before the conversion: 10,000 seconds at the greatest zoom are
    // 10,000,000,000 pixels, more than an int holds.
    return ToInteger(std::clamp(std::round(x), -kFarthestPixel, kFarthestPixel));
}

} // namespace

double Layout::PixelsPerSecond() const
{
    return View().pixelsPerSecond;
}

double Layout::TimeAt(double x) const
{
    return View().startSeconds + x / PixelsPerSecond();
}

int Layout::XOf(double seconds) const
{
    return NearestPixel((seconds - View().startSeconds) * PixelsPerSecond());
}

TimeRange Layout::VisibleTime() const
{
    return {TimeAt(0), TimeAt(host_.GetDisplay().ArrangeBounds().width)};
}

void Layout::ShowTime(double start, double end)
{
    // Testing the difference catches an infinite or NaN value at either end.
    if (!std::isfinite(end - start) || end <= start)
        return;
    // The start is set first because Zoom then uses it as its anchor, at pixel 0, and so leaves it
    // in place.
    View().startSeconds = std::max(start, 0.0);
    Zoom(host_.GetDisplay().ArrangeBounds().width / (end - start), View().startSeconds);
}

void Layout::Zoom(double pixelsPerSecond, double anchorSeconds)
{
    if (std::isnan(pixelsPerSecond))
        return;
    ViewState& view = View();
    // The anchor's pixel has to be measured at the old zoom. With a start of 10 s, 100 pixels per
    // second and an anchor at 12 s it is 200; at 200 pixels per second the start becomes 11 s.
    const double anchorX = (anchorSeconds - view.startSeconds) * view.pixelsPerSecond;
    view.pixelsPerSecond = std::clamp(pixelsPerSecond, kLeastZoom, kGreatestZoom);
    // The view cannot start before 0, so close to the beginning the anchor may shift on screen.
    view.startSeconds = std::max(anchorSeconds - anchorX / view.pixelsPerSecond, 0.0);
    thumbs_[static_cast<int>(Axis::Horizontal)].reset();
    host_.GetDisplay().Invalidate();
}

ScrollBar Layout::Scroll(Axis axis)
{
    const Rect client = ClientBounds();
    if (axis == Axis::Vertical) {
        const Project& project = host_.ActiveProject();
        return {ScrollY(project), client.height, VerticalExtent(project)};
    }
    // Time 0 lies as far left of the view as the view is scrolled: a start of 5 s at 100 pixels
    // per second gives position 500.
    const int position = -XOf(0.0);
    return {position, client.width, position + kPagesAhead * client.width};
}

void Layout::ScrollTo(Axis axis, int position)
{
    position = std::max(position, 0);
    if (axis == Axis::Horizontal)
        View().startSeconds = position / PixelsPerSecond();
    else
        View().scrollY =
            std::min(position, VerticalExtent(host_.ActiveProject()) - ClientBounds().height);
    thumbs_[static_cast<int>(axis)].reset();
    host_.GetDisplay().Invalidate();
}

void Layout::SetThumb(Axis axis, int position)
{
    thumbs_[static_cast<int>(axis)] = std::max(position, 0);
}

Rect Layout::ClientBounds() const
{
    const auto [x, y, width, height] = host_.GetDisplay().ArrangeBounds();
    return {x, y, std::max(width - Display::kScrollBarSize, 0),
            std::max(height - Display::kScrollBarSize, 0)};
}

int Layout::TrackY(const Track& track)
{
    const Project& project = track.OwningProject();
    const int scrollY = ScrollY(project);
    // Row 0 is the master's, so the track with index 0 is in row 1.
    return rows_.Of(project)[track.index + 1].top - scrollY;
}

std::span<const TrackRow> Layout::RowsBetween(int firstY, int endY)
{
    const Project& project = host_.ActiveProject();
    // ScrollY may call rows_.Of itself, so it comes before the span is taken, which is good only
    // until the next such call.
    const int scrollY = ScrollY(project);
    const std::span<const TrackRow> rows = rows_.Of(project);
    // Both searches need rows in stacking order. With rows 0 to 100 and 100 to 180, asking for 100
    // to 101 skips the first, whose bottom is exclusive. A hidden track between two shown ones can
    // be in the result, with no height.
    const auto first = std::ranges::upper_bound(rows, firstY + scrollY, {}, &TrackRow::Bottom);
    return {first, std::ranges::lower_bound(first, rows.end(), endY + scrollY, {}, &TrackRow::top)};
}

Rect Layout::BoundsOf(const Track& track)
{
    const Rect client = ClientBounds();
    return {client.x, client.y + TrackY(track), client.width, TrackHeight(host_, track)};
}

Rect Layout::BoundsOf(const Item& item)
{
    const Rect track = BoundsOf(*item.track);
    const Span rows = ItemSpan(host_, item);
    const int left = XOf(item.position);
    // The width is the difference of two rounded edges, so items that touch in time also touch on
    // screen. Nothing is clipped to the view.
    return {track.x + left, track.y + rows.top, XOf(item.End()) - left, rows.height};
}

Rect Layout::BoundsOf(const Envelope& envelope)
{
    const Take* take = envelope.owner.take;
    // The envelope's track pointer is used only when it has no take. A take's envelope is as wide
    // as its item, a track's as wide as the view.
    const Rect track = BoundsOf(take ? *take->item->track : *envelope.owner.track);
    const Rect across = take ? BoundsOf(*take->item) : track;
    const Span rows = LaneOf(host_, envelope).Used();
    return {across.x, track.y + rows.top, across.width, rows.height};
}

Point Layout::PointAt(const Track& track, double seconds)
{
    const Rect bounds = BoundsOf(track);
    return {bounds.x + XOf(seconds), bounds.Center().y};
}

ViewState& Layout::View() const
{
    return host_.Projects().Active().view;
}

int Layout::VerticalExtent(const Project& project)
{
    // The list has at least the master's row, so taking its last entry is valid.
    return std::max(rows_.Of(project).back().Bottom() + kRoomBelowTracks, ClientBounds().height);
}

int Layout::ScrollY(const Project& project)
{
    // Tracks may have shrunk or gone since the view was scrolled.
    int& scrollY = host_.Projects().TabOf(project).view.scrollY;
    // The reference writes the reduced offset back to the view of the project's tab. An unscrolled
    // view needs no look at the rows.
    if (scrollY > 0)
        scrollY = std::min(scrollY, VerticalExtent(project) - ClientBounds().height);
    return scrollY;
}

} // namespace standin
