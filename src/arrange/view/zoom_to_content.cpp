/*
 * Fits tracks into the height of the arrange view and a time range into its width. The vertical
 * fit drops the height overrides, then sets a zoom, lets the host lay out the tracks, measures
 * them and corrects, until the span is close enough or the steps run out. The horizontal fit needs
 * no such loop, as it follows directly from width and duration. The zoom operations end by
 * recording the zoom history; FitTracksVertically leaves that to its callers.
 */
#include "arrange/view/zoom_to_content.h"

#include "arrange/view/navigation.h"
#include "arrange/view/zoom_history.h"
#include "core/host/config_variables.h"
#include "core/host/host_windows.h"
#include "core/host/scroll_bars.h"
#include "platform/reaper/commands.h"
#include "platform/reaper/functions.h"
#include "platform/reaper/properties.h"
#include "project/geometry/vertical_zoom.h"
#include "project/items/item_extent.h"
#include "project/razor/razor_cache.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <windows.h>

namespace orvik {
namespace {

constexpr double kLeastVerticalZoom = 0.0;
constexpr double kGreatestVerticalZoom = 40.0;
constexpr int kFitTolerancePixels = 15;
constexpr int kMostFitSteps = 50;
constexpr double kFitGain = 0.5;

// The filled part and a margin on each side make up the whole width: 0.94 + 2 * 0.03 = 1.
constexpr double kFilledWidth = 0.94;
constexpr double kWidthMargin = 0.03;

MediaTrack* TrackById(int id)
{
    return reaper::CSurf_TrackFromID(id, false);
}

std::optional<SIZE> ArrangeClientSize()
{
    HWND arrange = GetArrangeWindow();
    RECT client{};
    if (!arrange || !GetClientRect(arrange, &client))
        return std::nullopt;
    return SIZE{client.right - client.left, client.bottom - client.top};
}

double LimitVerticalZoom(double zoom)
{
    return std::clamp(zoom, kLeastVerticalZoom, kGreatestVerticalZoom);
}

/// From the top of one track to the bottom of another.
double MeasureSpan(MediaTrack* top, MediaTrack* bottom)
{
    // A top at 20 and a bottom track at 220 that is 80 high give 280. I_WNDH includes envelope
    // lanes, so those of the bottom track count too.
    return GetNumber(bottom, "I_TCPY") + GetNumber(bottom, "I_WNDH") - GetNumber(top, "I_TCPY");
}

// Both ends are -1 while empty; identifiers added must not be negative.
struct TrackIdRange {
    int first = -1;
    int last = -1;

    void Add(int id)
    {
        first = first < 0 ? id : std::min(first, id);
        last = std::max(last, id);
    }
};

} // namespace

int GetTrackVisibilityFlags(MediaTrack* track)
{
    if (!track)
        return 0;
    // The master's panel visibility is a host setting, not a track property. Its mixer bit is
    // reported as set in every case, and setting the flags ignores it.
    if (reaper::CSurf_TrackToID(track, false) == 0) {
        const bool shown = GetConfigInt("showmaintrack", 0) != 0;
        return kShownInMixer | (shown ? kShownInTrackPanel : 0);
    }
    return (GetFlag(track, "B_SHOWINMIXER") ? kShownInMixer : 0) |
           (GetFlag(track, "B_SHOWINTCP") ? kShownInTrackPanel : 0);
}

void SetTrackVisibilityFlags(MediaTrack* track, int flags)
{
    if (!track)
        return;
    const int current = GetTrackVisibilityFlags(track);
    const int id = reaper::CSurf_TrackToID(track, false);
    if (id == 0) {
        // The command flips the state, so it may run only when the state differs from the one
        // asked for.
        if ((current & kShownInTrackPanel) != (flags & kShownInTrackPanel))
            RunCommand(HostCommand::ToggleMasterTrackVisible);
    } else if (id > 0 && current != flags) {
        SetNumber(track, "B_SHOWINTCP", (flags & kShownInTrackPanel) != 0 ? 1 : 0);
        SetNumber(track, "B_SHOWINMIXER", (flags & kShownInMixer) != 0 ? 1 : 0);
    }
}

void FitTracksVertically(int firstId, int count)
{
    const auto client = ArrangeClientSize();
    if (!client || count == 0)
        return;
    const double height = client->cy;
    MediaTrack* top = TrackById(firstId);
    MediaTrack* bottom = TrackById(firstId + count - 1);
    if (!top || !bottom)
        return;

    // A track with a height of its own would not follow the vertical zoom, so every override goes,
    // also outside the range.
    for (int id = 0; id <= reaper::GetNumTracks(); ++id)
        SetNumber(TrackById(id), "I_HEIGHTOVERRIDE", 0);

    // The host's layout answers only once it is made, so the zoom is corrected until it fits.
    const double zoom = GetVZoom2();
    double span = MeasureSpan(top, bottom);
    double ratio = span > 0 ? height / span : kGreatestVerticalZoom;
    // Scales the present zoom: a height of 600, a span of 1200 and a zoom of 10 start at 5. With a
    // zoom of 0 there is nothing to scale, and the bare ratio is the first try.
    ratio = LimitVerticalZoom(zoom != 0.0 ? ratio * zoom : ratio);
    for (int step = 0; step < kMostFitSteps; ++step) {
        SetVZoom3(static_cast<float>(ratio));
        // The measurement below must see the layout for the zoom just set.
        reaper::TrackList_AdjustWindows(false);
        reaper::UpdateTimeline();
        span = MeasureSpan(top, bottom);
        const double miss = height - span;
        // An empty span has to end the loop here, before it becomes a divisor.
        if (std::abs(miss) <= kFitTolerancePixels || span <= 0)
            break;
        // Only half the relative miss is corrected, which damps overshooting: for a height of 600
        // and a span of 500, a ratio of 5 becomes 5 * (1 + 0.5 * 100 / 500) = 5.5.
        ratio = LimitVerticalZoom(ratio * (1.0 + kFitGain * miss / span));
    }

    // I_TCPY is relative to the top of the view: at scroll position 300, a track at 40 needs
    // position 340.
    if (const int offset = GetInt(top, "I_TCPY"); offset != 0) {
        ScrollArrangeVertically(GetArrangeScrollPosition(ScrollBar::Vertical) + offset);
    }
}

void ZoomToSelectedTracks(TrackZoomMode mode)
{
    TrackIdRange taken;
    std::vector<MediaTrack*> others;
    for (int id = 0; id <= reaper::GetNumTracks(); ++id) {
        MediaTrack* track = TrackById(id);
        const bool shown = (GetTrackVisibilityFlags(track) & kShownInTrackPanel) != 0;
        // A selected track that is hidden in the panel counts among the others.
        if (shown && GetFlag(track, "I_SELECTED"))
            taken.Add(id);
        else
            others.push_back(track);
    }
    if (taken.first < 0)
        return;
    // Hiding comes before the fit, so that hidden tracks inside the range take up no height. Their
    // mixer bit is kept.
    if (mode == TrackZoomMode::FitAndHideOthers) {
        for (MediaTrack* track : others)
            SetTrackVisibilityFlags(track, GetTrackVisibilityFlags(track) & ~kShownInTrackPanel);
    }
    // The range has no gaps: with 2 and 5 selected, four tracks are fitted, including 3 and 4.
    FitTracksVertically(taken.first, taken.last - taken.first + 1);
    RecordZoomHistory();
}

void FitRazorTracksVertically()
{
    g_RazorCache = BuildRazorCache();
    TrackIdRange ids;
    for (const RazorArea& area : g_RazorCache) {
        // Leaves out the master, which is 0, and tracks without an identifier.
        if (const int id = reaper::CSurf_TrackToID(area.track, false); id > 0)
            ids.Add(id);
    }
    FitTracksVertically(ids.first, ids.last - ids.first + 1);
    RecordZoomHistory();
}

void ZoomToRazorOrSelectedItems()
{
    const auto client = ArrangeClientSize();
    if (!client)
        return;
    g_RazorCache = BuildRazorCache();
    std::optional<TimeRange> bounds;
    const auto widen = [&](TimeRange time) {
        if (!bounds)
            bounds = time;
        bounds->start = std::min(bounds->start, time.start);
        bounds->end = std::max(bounds->end, time.end);
    };
    for (const RazorArea& area : g_RazorCache)
        widen(area.Time());

    // Items are looked at only when the razor areas span no time. Bounds from an area of zero
    // length are kept and widened by the items.
    if (!bounds || bounds->start == bounds->end) {
        for (int id = 1; id <= reaper::GetNumTracks(); ++id) {
            MediaTrack* track = TrackById(id);
            if ((GetTrackVisibilityFlags(track) & kShownInTrackPanel) == 0)
                continue;
            for (int i = 0; i < reaper::CountTrackMediaItems(track); ++i) {
                MediaItem* item = reaper::GetTrackMediaItem(track, i);
                if (GetFlag(item, "B_UISEL"))
                    widen(GetItemTimeRange(item));
            }
        }
    }
    // A zero duration would be a divisor below.
    if (!bounds || bounds->end - bounds->start == 0.0)
        return;
    // In pixels per second: a width of 1000 and 10 seconds give 94. The scroll comes after it, as
    // the margin depends on the zoom.
    SetHorizontalZoom(client->cx * kFilledWidth / (bounds->end - bounds->start));
    ScrollViewToTime(bounds->start, kWidthMargin, 0.0);
    RecordZoomHistory();
}

} // namespace orvik
