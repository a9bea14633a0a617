/*
 * Relates the pointer to envelopes as the host draws them. One lookup finds the envelope under the
 * pointer from the kind of area hit and the host's drawn offsets. The hit test then looks at
 * points near the pointer's time and, failing those, at the curve itself, turning values into rows
 * through `EnvelopeValueToArrangeY`. The razor test stands apart: it reads the cursor itself and
 * compares it with the cached areas. All rows and columns are compared in client coordinates of
 * the arrange view.
 */
#include "project/envelopes/envelope_hit_test.h"

#include "base/numbers.h"
#include "core/host/theme_metrics.h"
#include "platform/reaper/functions.h"
#include "platform/reaper/handles.h"
#include "platform/reaper/properties.h"
#include "platform/reaper/ranges.h"
#include "platform/win32/input.h"
#include "project/envelopes/envelope_lane.h"
#include "project/envelopes/envelope_options.h"
#include "project/envelopes/envelope_owner.h"
#include "project/envelopes/envelope_scale.h"
#include "project/envelopes/host_points.h"
#include "project/geometry/screen_points.h"
#include "project/geometry/time_axis.h"
#include "project/geometry/track_rows.h"
#include "project/razor/razor_cache.h"

#include <array>

namespace orvik {
namespace {

/// The host's text starts with "0" for an envelope drawn over its track's media.
bool IsDrawnOverMedia(TrackEnvelope* envelope)
{
    // Zeroed, so that text left unwritten counts as not drawn over the media.
    std::array<char, 64> text{};
    reaper::GetSetEnvelopeInfo_String(envelope, "SHOWLANE", text.data(), false);
    return text[0] == '0';
}

/// How far from a point or the curve the pointer may be, at the interface's scale.
struct Reach {
    // Used to the left, to the right and above; `below` is used downward, and to the right of
    // points ahead of the pointer.
    int around = 0;
    int below = 0;
    /// Beyond `around`, of the band above and below the curve.
    int band = 0;
};

Reach ScaledReach()
{
    const double scale = GetThemeDpiScale();
    return {RoundToInt(5 * scale), RoundToInt(6 * scale), RoundToInt(8 * scale)};
}

/// The host draws points larger or smaller by the user's preferences, and unselected ones by a
/// second factor.
Reach PointReach(const Reach& base, bool selected, double scale, double unselectedScale)
{
    // A factor that is zero or negative is ignored. With 1.5 for points and 0.5 for unselected
    // ones, an unselected point gets 0.75, and a reach of 5 becomes 4.
    double factor = scale != 1.0 && scale > 0.0 ? scale : 1.0;
    if (!selected && unselectedScale != 1.0 && unselectedScale > 0.0)
        factor *= unselectedScale;
    return {RoundToInt(base.around * factor), RoundToInt(base.below * factor), base.band};
}

} // namespace

// The host's hit only tells which kind of area was struck; the envelopes searched are those of the
// track or take passed in. The first match in the host's order wins.
TrackEnvelope* FindEnvelopeLaneAtMouse(MediaTrack* track, MediaItem_Take* take,
                                       const PointInView& pointer)
{
    const TrackAtPoint hit = HostGetTrackFromPoint(pointer.screen);
    const int lineHeight = GetThemeFontLineHeight();
    const POINT point = pointer.client;
    if (hit.info == kHitMediaLane) {
        // A given take settles the matter: when none of its envelopes is drawn, the track's are
        // not tried.
        if (take) {
            for (TrackEnvelope* envelope : EnvelopesOf(take)) {
                if (GetNumber(envelope, "I_TCPY_USED") > 0)
                    return envelope;
            }
            return nullptr;
        }
        for (TrackEnvelope* envelope : EnvelopesOf(track)) {
            if (IsDrawnOverMedia(envelope) && GetNumber(envelope, "I_TCPY_USED") > 0 &&
                GetNumber(envelope, "I_TCPY") >= lineHeight)
                return envelope;
        }
        return nullptr;
    }

    const int trackTop = GetInt(track, "I_TCPY");
    for (TrackEnvelope* envelope : EnvelopesOf(track)) {
        if (GetNumber(envelope, "I_TCPY") <= lineHeight)
            continue;
        // A lane's offset counts from the top of its track, while the pointer's row counts from
        // the top of the view.
        const int top = TruncToInt(GetNumber(envelope, "I_TCPY") + trackTop);
        const int bottom = TruncToInt(top + GetNumber(envelope, "I_TCPH"));
        if (IsBetween<LONG>(point.y, top, bottom))
            return envelope;
    }
    return nullptr;
}

int EnvelopeValueToArrangeY(TrackEnvelope* envelope, double value)
{
    const VerticalSpan lane =
        GetEnvelopeLaneExtent(envelope, LanePart::Used, FindEnvelopeOwnerTrack(envelope));
    return LanePositionToY(lane, EnvelopeValueToNormalized(envelope, value));
}

EnvelopePointInView EnvelopeValueToArrangeXY(TrackEnvelope* envelope, double time, double value)
{
    EnvelopePointInView point{.y = EnvelopeValueToArrangeY(envelope, value)};
    MediaItem_Take* take =
        IsValid(envelope) ? reaper::Envelope_GetParentTake(envelope, nullptr, nullptr) : nullptr;
    // With an item at 10 seconds, a point at 2 seconds lands in the column of 12 seconds.
    if (IsValid(take))
        point.x =
            TimeToArrangeX(GetNumber(reaper::GetMediaItemTake_Item(take), "D_POSITION") + time);
    return point;
}

// Points are tried before the curve, since they lie on it and would otherwise be taken for a
// segment.
EnvelopeHitResult HitTestEnvelopeAt(TrackEnvelope* envelope, VerticalSpan lane,
                                    const PointInView& pointer)
{
    const POINT mouse = pointer.client;
    if (!IsValid(envelope) || mouse.y < lane.top || mouse.y >= lane.Bottom())
        return {};

    const TimeAtPoint& view = pointer.time;
    const double t = view.seconds;
    const auto toColumn = [&](double time) { return pointer.ToColumn(time); };
    const Reach base = ScaledReach();
    // Pixels turned into seconds: a reach of 5 at 100 pixels per second looks 0.1 seconds to each
    // side. It bounds how many points are read.
    const double window = 2.0 * base.around / view.pixelsPerSecond;
    const TimeRange counted{t - window, t + window};
    const double pointScale = GetEnvPointScale();
    const double unselectedScale = GetEnvPointScale2();

    const HostPoints points{envelope};
    // An empty result ends the scan, as points further on in that direction are further off in
    // time; false only means that this point was missed.
    const auto hitsPoint = [&](int index, bool forward) -> std::optional<bool> {
        const std::optional<EnvelopePointRecord> point = points.Read(index);
        if (!point || point->time < counted.start || point->time > counted.end)
            return std::nullopt;
        const Reach reach = PointReach(base, point->selected, pointScale, unselectedScale);
        const int x = toColumn(point->time);
        const int y = EnvelopeValueToArrangeY(envelope, point->value);
        return IsBetween<LONG>(mouse.x, x - reach.around,
                               x + (forward ? reach.below : reach.around)) &&
               IsBetween<LONG>(mouse.y, y - reach.around, y + reach.below);
    };

    // Both scans run outward from the pointer's time, and a hit behind it wins over one ahead.
    // With no point before it, -1 skips the first loop and starts the second at index 0.
    const std::optional<int> before = FindTakeEnvelopePointBefore(envelope, t);
    for (int index = before.value_or(-1); index >= 0; --index) {
        const std::optional<bool> hit = hitsPoint(index, false);
        if (!hit)
            break;
        if (*hit)
            return {EnvelopeHit::Point, index};
    }
    for (int index = before.value_or(-1) + 1; index < points.Count(); ++index) {
        const std::optional<bool> hit = hitsPoint(index, true);
        if (!hit)
            break;
        if (*hit)
            return {EnvelopeHit::Point, index};
    }

    // The curve is evaluated at the pointer's time, which tells nothing about a pointer in a
    // column far from that time's own.
    const int x = toColumn(t);
    if (!IsBetween<LONG>(mouse.x, x - base.around, x + base.around))
        return {};
    const int y = EnvelopeValueToArrangeY(envelope, EvaluateTakeEnvelopeAt(envelope, t));
    // Tested before the segment because the ranges overlap. At a scale of 1 with the curve at row
    // 100, the bands are 86 to 95 and 105 to 114, and the segment is 95 to 106, so row 105 is an
    // edit.
    const bool inBand = IsBetween<LONG>(mouse.y, y - base.band - base.below, y - base.around) ||
                        IsBetween<LONG>(mouse.y, y + base.around, y + base.band + base.below);
    if (inBand)
        return {EnvelopeHit::SegmentEdit, std::nullopt};
    if (IsBetween<LONG>(mouse.y, y - base.around, y + base.below))
        return {EnvelopeHit::Segment, std::nullopt};
    return {};
}

// Compares against the cache as it stands and does not refresh it.
bool IsMouseOverCachedRazorArea()
{
    const std::optional<POINT> cursor = WndGetCursorPos();
    if (!cursor)
        return false;
    const TrackAtPoint hit = HostGetTrackFromPoint(*cursor);
    const POINT point = ScreenToArrange(*cursor);
    const TimeAxis axis;
    for (const RazorArea& area : g_RazorCache) {
        if (!hit.track || area.track != hit.track)
            continue;
        if (!IsBetween<LONG>(point.x, axis.ToX(area.startTime), axis.ToX(area.endTime)))
            continue;
        const VerticalSpan rows = GetTrackRows(hit.track);
        if (hit.info == kHitEnvelope) {
            for (const RazorEnvelopeSpan& span : area.envelopes) {
                // An envelope over the media has no rows of its own to test; there the area's part
                // on the track decides.
                if (!IsEnvelopeInOwnLane(span.envelope))
                    continue;
                const int top = rows.top + GetInt(span.envelope, "I_TCPY");
                if (IsBetween<LONG>(point.y, top, top + GetInt(span.envelope, "I_TCPH")))
                    return true;
            }
        } else if (hit.info == kHitMediaLane && area.onTrack) {
            // The area's top and bottom are shares of the track's height: 0.5 and 1 on a track of
            // 80 rows mean 40 to 80 below its top.
            const int top = rows.top + TruncToInt(rows.height * area.areaTop);
            const int bottom = rows.top + TruncToInt(rows.height * area.areaBottom);
            if (IsBetween<LONG>(point.y, top, bottom))
                return true;
        }
    }
    return false;
}

} // namespace orvik
