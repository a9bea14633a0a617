/*
 * Reproduces the host's layout of takes inside an item, from slot to rows and from a row back to
 * the take. Both directions count the visible lanes, divide the item's height by that count and
 * compare the result with a minimum height. If lanes are off or too thin, they fall back to the
 * active take. The two must keep using the same helpers, or a click would find another take than
 * the one laid out there.
 */
#include "project/geometry/take_lanes.h"

#include "core/host/config_variables.h"
#include "platform/reaper/properties.h"
#include "platform/reaper/ranges.h"
#include "project/geometry/item_labels.h"
#include "project/geometry/track_rows.h"

#include <algorithm>

namespace orvik {
namespace {

bool AreTakesInLanes()
{
    return IsBitSet(GetConfigInt("projtakelane", 0), 0);
}

bool AreOverlappingItemsInLanes()
{
    return IsBitSet(GetConfigInt("projtakelane", 0), 1);
}

bool AreEmptyTakesHidden()
{
    return IsBitSet(GetConfigInt("takelanes", 0), 2);
}

VerticalSpan InsetForEnvelope(VerticalSpan lane)
{
    constexpr int kInset = 4;
    const int height = lane.height - 2 * kInset;
    // A lane of 10 rows leaves 2 for envelopes; one of 9 would leave a single row and counts as
    // none.
    return {.top = lane.top + kInset, .height = height > 1 ? height : 0};
}

/// With empty takes hidden. A boundary then belongs to the lane above it.
std::optional<int> FindFilledSlotAt(MediaItem* item, int y, int laneHeight)
{
    const int slotCount = reaper::CountTakes(item);
    int top = 0;
    for (int index = 0; index < slotCount; ++index) {
        if (!reaper::GetTake(item, index))
            continue;
        // The last slot's span is doubled so that it also takes the rows left over by the integer
        // division of the item's height.
        const int span = index == slotCount - 1 ? 2 * laneHeight : laneHeight;
        if (y > top && y <= top + span)
            return index;
        top += laneHeight;
    }
    return std::nullopt;
}

} // namespace

TakeSlot::TakeSlot(MediaItem_Take* ofTake)
    : item{ofTake ? reaper::GetMediaItemTake_Item(ofTake) : nullptr}, take{ofTake}
{
    const auto takes = TakesOf(item);
    // A take that is not found in the list leaves the index at -1.
    if (const auto found = std::ranges::find(takes, take); found != takes.end())
        index = static_cast<int>(found - takes.begin());
}

TakeSlot::TakeSlot(MediaItem* ofItem, int slotIndex)
    : item{ofItem}, take{ofItem ? reaper::GetTake(ofItem, slotIndex) : nullptr}, index{slotIndex}
{}

VerticalSpan LayoutTakeLane(const TakeSlot& slot, LastLane lastLane, VerticalSpan track)
{
    if (!slot.item)
        return {};
    const VerticalSpan item = GetItemLaneRect(slot.item, track);
    const VerticalSpan hidden{.top = item.top};
    // The active take gets the whole item and other takes get no rows. An empty slot also matches
    // here when the host reports no active take.
    const VerticalSpan withoutLanes = slot.take == reaper::GetActiveTake(slot.item) ? item : hidden;
    if (!AreTakesInLanes())
        return withoutLanes;

    const auto [lane, laneCount] = GetTakeLaneIndex(slot);
    if (laneCount == 0)
        return hidden;
    const int laneHeight = item.height / laneCount;
    if (laneHeight < GetTakeLaneMinHeight(reaper::GetMediaItem_Track(slot.item), laneCount,
                                          track.height, item.height))
        return withoutLanes;

    // Three lanes in 50 rows are 16 high and start at 0, 16 and 32. As drawn, the last one becomes
    // 17 high; otherwise it stays at 16 like the rest.
    const bool fitted = lastLane == LastLane::AsDrawn && lane == laneCount - 1;
    return {.top = item.top + lane.value_or(0) * laneHeight,
            .height = fitted ? FitLanesInHeight(item.height, laneHeight, laneCount).lastLaneHeight
                             : laneHeight};
}

VerticalSpan GetTakeLaneRectEx(const TakeSlot& slot, LastLane lastLane)
{
    if (!slot.item)
        return {};
    return LayoutTakeLane(slot, lastLane, GetTrackRows(reaper::GetMediaItem_Track(slot.item)));
}

VerticalSpan GetTakeLaneRect(MediaItem_Take* take)
{
    return GetTakeLaneRectEx(TakeSlot{take}, LastLane::AsDrawn);
}

VerticalSpan GetTakeLaneRectByIndex(MediaItem* item, int takeIndex)
{
    return GetTakeLaneRectEx({item, takeIndex}, LastLane::AsDrawn);
}

VerticalSpan GetTakeLaneRectForEnvelope(MediaItem_Take* take)
{
    return InsetForEnvelope(GetTakeLaneRectEx(TakeSlot{take}, LastLane::LikeTheOthers));
}

VerticalSpan GetTakeLaneRectForEnvelopeByIndex(MediaItem* item, int takeIndex)
{
    return InsetForEnvelope(GetTakeLaneRectEx({item, takeIndex}, LastLane::LikeTheOthers));
}

// A slot's lane is the number of shown slots before it. With empty takes hidden and slots filled,
// empty, filled, slot 2 is lane 1 of 2. The loop runs on past the slot because the total is needed
// too, and an index that matches no slot still gives that total.
TakeLaneIndex GetTakeLaneIndex(const TakeSlot& slot)
{
    const bool emptyTakesHidden = AreEmptyTakesHidden();
    const int slotCount = reaper::CountTakes(slot.item);
    TakeLaneIndex result;
    for (int index = 0; index < slotCount; ++index) {
        if (emptyTakesHidden && !reaper::GetTake(slot.item, index))
            continue;
        if (index == slot.index)
            result.lane = result.laneCount;
        ++result.laneCount;
    }
    return result;
}

int GetTakeLaneMinHeight(MediaTrack* track, int laneCount, int trackHeight, int itemHeight)
{
    if (!track || laneCount <= 0)
        return 0;
    const int usual = laneCount <= 10 ? 12 : 6;
    const ItemMargins margins = GetItemLabelHeight(trackHeight);
    const int available = trackHeight - margins.labelHeight - margins.itemGap;

    // An item that has only a share of its track keeps its lanes as long as a whole one would.
    const bool sharesTrack =
        (AreOverlappingItemsInLanes() && itemHeight != available) || GetFlag(track, "B_FREEMODE");
    // With 100 usable rows and 4 lanes a whole item would have 25 per lane, so an item squeezed to
    // 30 rows keeps its lanes of 7. If even the whole track were too low, the usual minimum
    // applies.
    return sharesTrack && available / laneCount >= usual ? 1 : usual;
}

LaneFit FitLanesInHeight(int total, int laneHeight, int laneCount)
{
    // Compares the rows left for the last lane with one and a half lanes. For 87 rows and 11 lanes
    // of 7, 17 are left against a limit of 10, so the last lane stays at 7 and 10 rows remain
    // empty.
    if (total - (laneCount - 1) * laneHeight < TruncToInt(laneHeight * 1.5))
        return {.lastLaneHeight = RoundToInt(static_cast<double>(total) / laneCount)};
    return {.lastLaneHeight = laneHeight, .leavesStrip = true};
}

TakeAtY GetTakeAtLaneY(MediaItem* item, int y, MediaTrack* track, int trackHeight)
{
    const int slotCount = reaper::CountTakes(item);
    if (slotCount == 0)
        return {};
    if (!AreTakesInLanes())
        return {reaper::GetActiveTake(item), GetInt(item, "I_CURTAKE")};

    const int itemHeight = GetInt(item, "I_LASTH");
    const int laneCount = GetTakeLaneIndex({item, 0}).laneCount;
    const int laneHeight = laneCount > 0 ? itemHeight / laneCount : 0;
    // The zero test can't be left to the minimum height, which is itself 0 without a track; the
    // division by the lane height below depends on it.
    if (laneHeight == 0 ||
        laneHeight < GetTakeLaneMinHeight(track, laneCount, trackHeight, itemHeight))
        return {reaper::GetActiveTake(item)};

    if (y > laneHeight * laneCount &&
        FitLanesInHeight(itemHeight, laneHeight, laneCount).leavesStrip)
        return {};
    // When each slot has a lane, a division finds it, and the clamp gives leftover rows to the
    // last: in 50 rows with lanes of 16, row 49 yields 3 and becomes 2. Otherwise lanes and slots
    // are numbered differently and the slots have to be walked.
    const std::optional<int> index = laneCount == slotCount
                                         ? std::clamp(y / laneHeight, 0, slotCount - 1)
                                         : FindFilledSlotAt(item, y, laneHeight);
    return {index ? reaper::GetTake(item, *index) : nullptr, index};
}

} // namespace orvik
