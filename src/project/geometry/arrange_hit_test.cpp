/*
 * Finds the zone under a screen point by letting envelopes, fade handles, stretch markers, inline
 * editors and item edges compete through RaiseZoneCandidate. HitTestArrangeZone tries the track's
 * envelope first and returns at once on a hit; otherwise it offers the zones of the nearby items,
 * and falls back on the kind of lane when none applies. All of these tests share one time axis and
 * one converted point, so they measure against the same state of the view. ClassifyItemPosition
 * needs only rectangles and a point and asks the host nothing.
 */
#include "project/geometry/arrange_hit_test.h"

#include "core/host/config_variables.h"
#include "core/host/host_windows.h"
#include "core/host/theme_metrics.h"
#include "platform/reaper/functions.h"
#include "platform/reaper/handles.h"
#include "platform/reaper/properties.h"
#include "platform/win32/input.h"
#include "platform/win32/window_geometry.h"
#include "project/envelopes/envelope_hit_test.h"
#include "project/geometry/arrange_rects.h"
#include "project/geometry/item_labels.h"
#include "project/geometry/screen_points.h"
#include "project/geometry/take_lanes.h"
#include "project/items/handle_hit_test.h"
#include "project/items/inline_editor.h"

namespace orvik {
namespace {

/// The rows at the bottom of an envelope lane that hold no part of the curve.
constexpr int kEnvelopeLaneFooter = 12;

/// Of an item's sides, in pixels, by its width.
struct EdgeSizes {
    // The band is the strip inside each side that belongs to the edge, the margin the strip
    // outside it.
    int band = 0;
    int margin = 0;
};

// Narrow items give up their inner strips so that the middle can still be hit: at width 17 there
// is none, at 32 there are 4 pixels on each side, and from 33 on there are 8.
constexpr EdgeSizes EdgeSizesFor(int width)
{
    if (width <= 17)
        return {0, 5};
    if (width <= 32)
        return {4, 5};
    return {8, 9};
}

ArrangeZone ToZone(EnvelopeHit hit)
{
    switch (hit) {
    case EnvelopeHit::Point: return ArrangeZone::EnvelopePoint;
    case EnvelopeHit::Segment: return ArrangeZone::EnvelopeSeg;
    case EnvelopeHit::SegmentEdit: return ArrangeZone::EnvelopeSegEdit;
    case EnvelopeHit::None: break;
    }
    return ArrangeZone::Nozone;
}

struct UpperBand {
    int top = 0;
    int bottom = 0;
    bool noLabel = false;
};

UpperBand FindUpperBand(MediaTrack* track, int itemTop, int itemHeight)
{
    // Used when no label is drawn. The band then reaches the item's bottom, which leaves no lower
    // part, so the whole height behaves as the upper band.
    const UpperBand whole{itemTop, itemTop + itemHeight, true};
    if (AreLabelsAboveItems()) {
        // A label above the item puts the band outside it: with the item's top at 100 and a label
        // of 15, the band runs from 85 to 100 and the lower part starts at the item's top.
        const int label = GetItemLabelHeight(GetInt(track, "I_TCPH")).labelHeight;
        return label > 0 ? UpperBand{itemTop - label, itemTop, false} : whole;
    }
    if (GetConfigInt("itemlabel_minheight", 0) < itemHeight)
        return {itemTop, itemTop + GetThemeFontLineHeight(), false};
    return whole;
}

bool IsInsideView(POINT screen)
{
    HWND view = GetArrangeWindow();
    const std::optional<RECT> window = WndGetWindowRect(view);
    if (!window)
        return false;
    const RECT client = WndGetClientRect(view);
    // The client size is laid off from the window's top left corner, which leaves out what the
    // window has to the right of and below its client area, such as scroll bars.
    return IsBetween<LONG>(screen.x, window->left, window->left + client.right) &&
           IsBetween<LONG>(screen.y, window->top, window->top + client.bottom);
}

/// Offers the zone of an envelope hit, and takes its envelope and point only when it wins.
void OfferEnvelopeHit(ArrangeHit& result, TrackEnvelope* envelope, const EnvelopeHitResult& hit)
{
    if (RaiseZoneCandidate(ToZone(hit.hit), result.zone)) {
        result.envelope = IsValid(envelope) ? envelope : nullptr;
        result.pointIndex = hit.point;
    }
}

void OfferItemZones(ArrangeHit& result, MediaItem* item, const PointInView& point)
{
    MediaTrack* track = reaper::GetMediaItem_Track(item);
    MediaItem_Take* take = reaper::GetActiveTake(item);
    // The item's own offset counts from its track's top, so both are added to get a position in
    // the view.
    const int itemTop = GetInt(track, "I_TCPY") + GetInt(item, "I_LASTY");
    const int itemHeight = GetInt(item, "I_LASTH");
    const UpperBand upper = FindUpperBand(track, itemTop, itemHeight);
    // Overwritten for each item, so the last one tested decides.
    result.noLabel = upper.noLabel;

    const double position = GetNumber(item, "D_POSITION");
    const ItemZoneBounds bounds{.left = point.ToColumn(position),
                                .right = point.ToColumn(position + GetNumber(item, "D_LENGTH")),
                                .upperTop = upper.top,
                                .upperBottom = upper.bottom,
                                .bottom = itemTop + itemHeight};

    if (take && TakeHasInlineEditor(take))
        RaiseZoneCandidate(ArrangeZone::InlineEditor, result.zone);
    if (HitTestFadeHandle(item, {itemTop, itemHeight}, bounds.left, bounds.right, point))
        RaiseZoneCandidate(ArrangeZone::FadeZone, result.zone);

    if (take) {
        const int margin = EdgeSizesFor(bounds.right - bounds.left).margin;
        const POINT p = point.client;
        // Beside the lower part, the margin strips belong to the item's edges. Without this
        // exclusion, a take envelope could claim the points where the user grabs an edge from
        // outside.
        const bool inLowerPart = p.y > bounds.upperBottom && p.y < bounds.bottom;
        const bool inOuterMargin =
            inLowerPart && (IsBetween<LONG>(p.x, bounds.left - margin, bounds.left) ||
                            (p.x > bounds.right && p.x < bounds.right + margin));
        if (TrackEnvelope* envelope = FindEnvelopeLaneAtMouse(nullptr, take, point);
            envelope && !inOuterMargin)
            OfferEnvelopeHit(result, envelope,
                             HitTestEnvelopeAt(envelope, GetTakeLaneRect(take), point));
        if (HitTestStretchMarkerHandle(take, GetTakeLaneRect(take), point))
            RaiseZoneCandidate(ArrangeZone::StrechMarker, result.zone);
    }

    const ArrangeZone positionZone = ClassifyItemPosition(bounds, point.client);
    if (positionZone != ArrangeZone::Nozone)
        RaiseZoneCandidate(positionZone, result.zone);
}

} // namespace

ArrangeZone ClassifyItemPosition(const ItemZoneBounds& item, POINT client)
{
    const auto [band, margin] = EdgeSizesFor(item.right - item.left);
    const int x = client.x;
    const int y = client.y;
    const int left = item.left;
    const int right = item.right;
    // For an item from 100 to 200, band 8 and margin 9, the lower part gives the start edge for x
    // from 91 to 108, the select zone from 109 to 191 and the end edge from 192 to 208. A point
    // exactly on upperBottom belongs to the upper band.
    if (y > item.upperBottom && y < item.bottom) {
        if (x > left + band && x < right - band)
            return ArrangeZone::SelectZone;
        if (x >= left - margin && x <= left + band)
            return ArrangeZone::StartEdgeBot;
        if (x >= right - band && x < right + margin)
            return ArrangeZone::EndEdgeBot;
        return ArrangeZone::Nozone;
    }
    if (y < item.upperTop || y > item.upperBottom)
        return ArrangeZone::Nozone;
    // For the same item, the upper band gives the drag zone from 108 to 192, the top edges from
    // 100 to 107 and from 193 to 200, and the bottom edges in the strips outside. With a band of 0
    // the drag zone takes the full width and no top edge is left.
    if (x >= left + band && x <= right - band)
        return ArrangeZone::DragZone;
    if (x > left - margin && x < left)
        return ArrangeZone::StartEdgeBot;
    if (x >= left && x < left + band)
        return ArrangeZone::StartEdgeTop;
    if (x > right - band && x <= right)
        return ArrangeZone::EndEdgeTop;
    if (x > right && x < right + margin)
        return ArrangeZone::EndEdgeBot;
    return ArrangeZone::Nozone;
}

ArrangeHit HitTestArrangeZone(std::optional<POINT> screen)
{
    ArrangeHit result;
    if (!screen)
        screen = WndGetCursorPos();
    // Outside the view, or without a cursor position, the result keeps its defaults: no zone, no
    // envelope and no label information.
    if (!screen || !IsInsideView(*screen))
        return result;

    // The view is read once for the whole test.
    const TimeAxis axis;
    const PointInView point = ReadPointInView(*screen, axis);
    const TrackAtPoint under = HostGetTrackFromPoint(*screen);
    if (TrackEnvelope* envelope = FindEnvelopeLaneAtMouse(under.track, nullptr, point)) {
        VerticalSpan lane{GetInt(under.track, "I_TCPY")};
        // An envelope over the media uses the track's height less label and gap: for a height of
        // 100, a label of 15 and a gap of 5, the span starts 15 below the track's top and is 80
        // high.
        if (under.info == kHitMediaLane) {
            const ItemMargins margins = GetItemLabelHeight(GetInt(under.track, "I_TCPH"));
            lane.top += margins.labelHeight;
            lane.height = GetInt(under.track, "I_TCPH") - margins.labelHeight - margins.itemGap;
        } else {
            // A lane's position counts from its track's top. A lane 60 high leaves 48 for the
            // curve.
            lane.top += GetInt(envelope, "I_TCPY");
            lane.height = GetInt(envelope, "I_TCPH") - kEnvelopeLaneFooter;
        }
        const EnvelopeHitResult hit = HitTestEnvelopeAt(envelope, lane, point);
        // A miss does not end the search, since items may lie under an envelope drawn over the
        // media.
        if (hit.hit != EnvelopeHit::None) {
            OfferEnvelopeHit(result, envelope, hit);
            return result;
        }
    }

    for (MediaItem* item : GetItemsNearPoint(*screen, 8, axis))
        OfferItemZones(result, item, point);

    // Only a point that no item claimed gets a lane zone, so the fallback cannot displace a better
    // hit.
    if (result.zone == ArrangeZone::Nozone)
        result.zone =
            under.info == kHitMediaLane ? ArrangeZone::TrackZ : ArrangeZone::EnvelopeLaneZ;
    return result;
}

} // namespace orvik
