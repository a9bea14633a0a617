/*
 * Finds and resolves overlaps between items. The lane tests and the mover look at items that share
 * a fixed lane, while the trimmer cuts selected items back to make room for the next item on the
 * track. An overlap that is exactly an automatic crossfade is intended, so the mover leaves it in
 * place. Lanes, positions and lengths are written straight to the host, and nothing is kept
 * between calls.
 */
#include "project/items/fixed_lanes.h"

#include "base/numbers.h"
#include "platform/reaper/commands.h"
#include "platform/reaper/handles.h"
#include "platform/reaper/properties.h"
#include "platform/reaper/ranges.h"
#include "project/geometry/intervals.h"
#include "project/items/item_extent.h"
#include "project/tracks/track_visibility.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace orvik {
namespace {

constexpr double kFadeTolerance = 0.001;

int LaneOf(MediaItem* item)
{
    return GetInt(item, "I_FIXEDLANE");
}

std::vector<MediaItem*> OtherItemsOnLane(MediaItem* item)
{
    // An invalid item or track gives an empty list, so the callers' loops do not run and they
    // answer false.
    std::vector<MediaItem*> others;
    MediaTrack* track = IsValid(item) ? reaper::GetMediaItem_Track(item) : nullptr;
    if (!IsValid(track))
        return others;
    const int lane = LaneOf(item);
    for (MediaItem* other : ItemsOf(track)) {
        if (other != item && IsValid(other) && LaneOf(other) == lane)
            others.push_back(other);
    }
    return others;
}

} // namespace

bool IsExactAutoCrossfade(MediaItem* a, MediaItem* b)
{
    // The arguments may come in either order; at equal positions `a` counts as the earlier one.
    const bool aFirst = GetNumber(a, "D_POSITION") <= GetNumber(b, "D_POSITION");
    MediaItem* earlier = aFirst ? a : b;
    MediaItem* later = aFirst ? b : a;
    const double earlierEnd = GetItemTimeRange(earlier).end;
    const double fadeOut = GetNumber(earlier, "D_FADEOUTLEN_AUTO");
    const double fadeIn = GetNumber(later, "D_FADEINLEN_AUTO");
    const double laterStart = GetNumber(later, "D_POSITION");
    // Both fades must have the same length and fill the overlap. With an end at 10.0 and a start
    // at 9.5, two fades of 0.5 pass, and two of 0.3 fail because 0.2 is left over.
    if ((fadeOut == 0.0 && fadeIn == 0.0) || fadeOut != fadeIn ||
        std::abs(earlierEnd - fadeOut - laterStart) >= kFadeTolerance)
        return false;
    return std::abs(fadeIn + laterStart - earlierEnd) < kFadeTolerance;
}

bool HasAutoCrossfadeOnLane(MediaItem* item)
{
    const TimeRange time = IsValid(item) ? GetItemTimeRange(item) : TimeRange{};
    for (MediaItem* other : OtherItemsOnLane(item)) {
        const TimeRange otherTime = GetItemTimeRange(other);
        // Strict comparisons, so items that only touch do not overlap.
        if (otherTime.start < time.end && time.start < otherTime.end &&
            IsExactAutoCrossfade(item, other))
            return true;
    }
    return false;
}

bool IsItemInFixedLaneAt(MediaItem* item, double toleranceSeconds)
{
    const TimeRange time = IsValid(item) ? GetItemTimeRange(item) : TimeRange{};
    for (MediaItem* other : OtherItemsOnLane(item)) {
        const TimeRange otherTime = GetItemTimeRange(other);
        // The item is narrowed by the tolerance at both ends. For one from 0 to 10 with tolerance
        // 0.01, a neighbour that starts at 9.995 does not count.
        if (otherTime.start < time.end - toleranceSeconds &&
            otherTime.end > time.start + toleranceSeconds)
            return true;
    }
    return false;
}

bool MoveOverlappingItemsToNextLaneOnTrack(MediaTrack* track)
{
    // Read once: only lanes change during the pass, and a moved item keeps its new lane for the
    // rest of it, so a chain of overlaps spreads over several lanes.
    struct Placed {
        MediaItem* item;
        TimeRange time;
        int lane;
    };
    std::vector<Placed> items;
    double longestSeconds = 0.0;
    for (MediaItem* item : ItemsOf(track)) {
        if (!IsValid(item))
            continue;
        items.push_back({item, GetItemTimeRange(item), LaneOf(item)});
        longestSeconds = std::max(longestSeconds, items.back().time.end - items.back().time.start);
    }

    // Only an item that starts no earlier than the longest length before A, and no later than A's
    // end, can overlap A. Which of them moves does not depend on the order they are looked at in.
    std::vector<Placed*> byStart;
    // These point into `items`, which must not grow or be reordered from here on.
    byStart.reserve(items.size());
    for (Placed& placed : items)
        byStart.push_back(&placed);
    std::ranges::stable_sort(byStart, {}, [](const Placed* p) { return p->time.start; });
    const auto startOf = [](const Placed* p) { return p->time.start; };

    bool moved = false;
    for (const Placed& a : items) {
        // Read when A's turn comes, so a move made earlier in the pass counts. Of three items that
        // all overlap on lane 0, the first sends the other two to lane 1, and the second then
        // sends the third to lane 2.
        const int lane = a.lane;
        // With a longest item of 4 seconds and A from 10 to 12, the candidates start between 6 and
        // 12; one that starts at 5 has ended by 9.
        const auto first =
            std::ranges::lower_bound(byStart, a.time.start - longestSeconds, {}, startOf);
        const auto last = std::ranges::upper_bound(byStart, a.time.end, {}, startOf);
        for (auto candidate = first; candidate < last; ++candidate) {
            Placed& b = **candidate;
            if (&b == &a || b.lane != lane || !RangeOverlapsArea(b.time, a.time) ||
                IsExactAutoCrossfade(b.item, a.item))
                continue;
            // The copy must change along with the host's value, as the rest of the pass compares
            // only the copies.
            b.lane = lane + 1;
            SetNumber(b.item, "I_FIXEDLANE", b.lane);
            moved = true;
        }
    }
    return moved;
}

void MoveOverlappingItemsToNextLane()
{
    bool moved = false;
    // Number 0 is the master track, so the count starts at 1 and includes the last track.
    for (int n = 1; n <= reaper::GetNumTracks(); ++n) {
        MediaTrack* track = reaper::CSurf_TrackFromID(n, false);
        // The call stands before `moved`, or the short circuit would skip the remaining tracks
        // after the first move.
        if (IsTrackShownInTcp(track))
            moved = MoveOverlappingItemsToNextLaneOnTrack(track) || moved;
    }
    if (moved) {
        RunCommand(HostCommand::UnselectAllItems);
        RunCommand(HostCommand::ClearRazorAreas);
    }
}

void TrimSelectedItemOverlaps()
{
    for (MediaTrack* track : Tracks()) {
        const int count = reaper::CountTrackMediaItems(track);
        // Compares each item with its direct successor on the track. Only the first of the two has
        // to be selected, and only that one is cut.
        for (int i = 0; i + 1 < count; ++i) {
            MediaItem* a = reaper::GetTrackMediaItem(track, i);
            MediaItem* b = reaper::GetTrackMediaItem(track, i + 1);
            if (!a || !b || !GetFlag(a, "B_UISEL"))
                continue;
            const TimeRange aTime = GetItemTimeRange(a);
            const TimeRange bTime = GetItemTimeRange(b);
            if (bTime.start >= aTime.end)
                continue;
            // The next item reaches as far as this one or further, so only the tail goes: 0 to 10
            // against 8 to 12 leaves 0 to 8.
            if (bTime.end >= aTime.end) {
                SetNumber(a, "D_LENGTH", bTime.start - aTime.start);
                continue;
            }
            // The next item lies inside this one, so a piece remains on each side. For 0 to 10
            // around 4 to 6, the split at 4 leaves a right part from 4 to 10, which loses 2
            // seconds at its front and ends up from 6 to 10.
            MediaItem* right = reaper::SplitMediaItem(a, bTime.start);
            SetNumber(a, "D_LENGTH", bTime.start - aTime.start);
            if (!right)
                continue;
            const double cut = bTime.end - bTime.start;
            if (MediaItem_Take* take = reaper::GetActiveTake(right)) {
                // The source runs at the take's rate, so the cut spans that many source seconds.
                const double sourceSeconds = cut * GetNumber(take, "D_PLAYRATE");
                SetNumber(take, "D_STARTOFFS", GetNumber(take, "D_STARTOFFS") + sourceSeconds);
            }
            // Start and length change by the same amount, so the right part's end stays where it
            // was.
            SetNumber(right, "D_POSITION", bTime.end);
            SetNumber(right, "D_LENGTH", GetNumber(right, "D_LENGTH") - cut);
        }
    }
    // One refresh after all tracks, instead of one for each edit.
    reaper::UpdateTimeline();
}

} // namespace orvik
