/*
 * Wraps host commands so that the selection ends up on what they created, and answers small
 * questions about item times and widths. Duplicate and paste share one routine, which finds the
 * new items by comparing the project with a snapshot taken beforehand.
 */
#include "arrange/item_commands.h"

#include "platform/reaper/commands.h"
#include "platform/reaper/functions.h"
#include "platform/reaper/handles.h"
#include "platform/reaper/ranges.h"
#include "project/geometry/time_axis.h"
#include "project/items/all_items.h"
#include "project/items/item_extent.h"
#include "project/items/item_selection.h"

#include <vector>

namespace orvik {
namespace {

constexpr int kAutoCrossfadeToggle = 40041;
constexpr int kTrimBehindItemsCommand = 40930;
constexpr double kLeastItemPixels = 8.0;

void RunKeepingSelection(HostCommand command)
{
    // Must precede the command, since items missing from this list are taken as new.
    const std::vector<MediaItem*> before = CollectAllItems();
    const bool crossfades = reaper::GetToggleCommandState(kAutoCrossfadeToggle) == 1;
    // The command flips the setting, so it runs only when crossfades are on, and the same test
    // flips it back at the end.
    if (crossfades)
        reaper::Main_OnCommand(kAutoCrossfadeToggle, 0);
    RunCommand(command);
    SelectItemsAddedSinceSnapshot(before);
    // Runs after the new items are selected, because it acts on the selection, and while
    // crossfades are still off.
    reaper::Main_OnCommand(kTrimBehindItemsCommand, 0);
    if (crossfades)
        reaper::Main_OnCommand(kAutoCrossfadeToggle, 0);
}

} // namespace

void DuplicateItemsKeepSelection()
{
    RunKeepingSelection(HostCommand::DuplicateItems);
}

void PasteItemsKeepSelection()
{
    RunKeepingSelection(HostCommand::Paste);
}

bool IsItemTooNarrow(MediaItem* item)
{
    const TimeRange time = GetItemTimeRange(item);
    // Seconds times pixels per second: 0.05 s at a zoom of 100 is 5 pixels, too narrow, while 0.1
    // s is 10 and passes.
    return (time.end - time.start) * reaper::GetHZoomLevel() < kLeastItemPixels;
}

bool TrackHasOverlappingItems(MediaTrack* track)
{
    std::vector<TimeRange> times;
    for (MediaItem* item : ItemsOf(track)) {
        if (IsValid(item))
            times.push_back(GetItemTimeRange(item));
    }
    for (std::size_t i = 0; i < times.size(); ++i) {
        for (std::size_t j = 0; j < times.size(); ++j) {
            // Items are told apart by index, not by time, so two items with identical times still
            // count as overlapping.
            if (i != j && RangeOverlapsArea(times[i], times[j]))
                return true;
        }
    }
    return false;
}

double TimeAtArrangeX(int x, bool snap)
{
    const double time = ArrangeXToTime(x);
    return snap ? reaper::SnapToGrid(nullptr, time) : time;
}

void TrimSelectionToTimeSelection()
{
    TimeRange selection;
    // The first false makes this a read. An empty range means no time selection, and the item
    // selection is then left alone.
    reaper::GetSet_LoopTimeRange(false, false, &selection.start, &selection.end, false);
    if (selection.end <= selection.start)
        return;
    std::vector<MediaItem*> outside;
    for (MediaItem* item : CollectAllItems()) {
        // One overlap with the range is enough to stay selected; the item need not lie wholly
        // inside it.
        if (reaper::IsMediaItemSelected(item) &&
            !RangeOverlapsArea(GetItemTimeRange(item), selection))
            outside.push_back(item);
    }
    for (MediaItem* item : outside) {
        reaper::SetMediaItemSelected(item, false);
        reaper::UpdateItemInProject(item);
    }
    reaper::UpdateArrange();
}

} // namespace orvik
