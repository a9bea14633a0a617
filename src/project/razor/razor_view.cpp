/*
 * Tells whether the mouse is over a razor area, and outlines the cached ones. The hit test goes
 * from the pointer to the track that the host finds there, and then through the entries read
 * afresh from that track. Painting goes the other way, from the cached entries to the canvas. Both
 * turn times into x with a time axis and take the rows of a track's own lane from the same
 * geometry calls.
 */
#include "project/razor/razor_view.h"

#include "base/numbers.h"
#include "platform/reaper/handles.h"
#include "platform/win32/input.h"
#include "project/envelopes/envelope_lane.h"
#include "project/geometry/screen_points.h"
#include "project/geometry/track_rows.h"

#include <algorithm>

namespace orvik {
namespace {

/// Nothing when the area is not on the kind of lane that the host found under the pointer.
std::optional<VerticalSpan> FindRowsOnHitLane(const TrackAtPoint& hit, const RazorEntry& entry)
{
    // The entry's vertical fractions count on the track's own lane only; on an envelope lane the
    // whole lane is taken.
    if (hit.info == kHitMediaLane && entry.envelopeGuid.empty())
        return GetFractionOfRows(GetTrackRows(hit.track), entry.vertical);
    if (hit.info == kHitEnvelope) {
        if (TrackEnvelope* envelope = FindRazorEnvelope(hit.track, entry);
            IsEnvelopeInOwnLane(envelope))
            return GetEnvelopeLaneExtent(envelope, LanePart::Whole, hit.track);
    }
    return std::nullopt;
}

gfx::Color GetOutlineColor()
{
    constexpr double kBrightness = 0.66;
    const auto fill = static_cast<gfx::Color>(reaper::GetThemeColor("areasel_fill", 0));
    gfx::Color color = gfx::kOpaque;
    // Each 8-bit channel is darkened in its own place, so the channel order does not matter. The
    // fraction is cut off: 255 becomes 168.
    for (const int shift : {0, 8, 16})
        color |= static_cast<gfx::Color>((fill >> shift & 0xFF) * kBrightness) << shift;
    return color;
}

} // namespace

bool IsMouseOverRazorArea()
{
    const std::optional<POINT> mouse = WndGetCursorPos();
    const TrackAtPoint hit = mouse ? HostGetTrackFromPoint(*mouse) : TrackAtPoint{};
    // Without a cursor position the hit is a default one, so getting past this test also means
    // that the mouse position below may be dereferenced.
    if (!hit.track)
        return false;

    const TimeAxis axis;
    const POINT point = ScreenToArrange(*mouse);
    return std::ranges::any_of(ReadRazorEntries(hit.track), [&](const RazorEntry& entry) {
        // The time is tested first, so rows are looked up only for entries at the pointer's x.
        if (!IsBetween<int>(point.x, axis.ToX(entry.time.start), axis.ToX(entry.time.end)))
            return false;
        const std::optional<VerticalSpan> rows = FindRowsOnHitLane(hit, entry);
        return rows && IsBetween<int>(point.y, rows->top, rows->Bottom());
    });
}

bool PaintRazorArea(gfx::Canvas& canvas, const RazorPaintArea& area, const TimeAxis& axis)
{
    const auto& [track, entry] = area;
    // The cache can outlive its tracks, so the handle is checked before anything is asked of it.
    if (!g_GodMode || !IsValid(track))
        return false;
    if (!entry.envelopeGuid.empty())
        return IsEnvelopeInOwnLane(FindRazorEnvelope(track, entry));

    const int left = axis.ToX(entry.time.start);
    const VerticalSpan rows = GetFractionOfRows(GetTrackRows(track), entry.vertical);
    canvas.DrawRect({left, rows.top, axis.ToX(entry.time.end) - left, rows.height},
                    {.color = GetOutlineColor()});
    return true;
}

void PaintRazorAreas(gfx::Canvas& canvas)
{
    // One axis serves all areas, instead of a default one being built for each call.
    const TimeAxis axis;
    for (const RazorPaintArea& area : g_RazorPaintCache)
        PaintRazorArea(canvas, area, axis);
}

} // namespace orvik
