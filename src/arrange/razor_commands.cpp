/*
 * Reads and rewrites the razor areas of tracks and carries them over to the item selection, the
 * time selection and the edit cursor. SyncRazorSelectionStep ties these together: with areas it
 * selects the items inside them, without areas it may turn a selection into areas. The razor cache
 * holds the areas and their items as the last pass found them, so that a later step can tell what
 * was already covered. A track's areas are changed by reading its list, editing that and writing
 * it back.
 */
#include "arrange/razor_commands.h"

#include "arrange/arrange_state.h"
#include "core/host/host_windows.h"
#include "core/settings.h"
#include "platform/reaper/commands.h"
#include "platform/reaper/functions.h"
#include "platform/reaper/handles.h"
#include "platform/reaper/properties.h"
#include "platform/reaper/ranges.h"
#include "platform/win32/input.h"
#include "project/items/all_items.h"
#include "project/items/fixed_lanes.h"
#include "project/items/item_extent.h"
#include "project/razor/razor_cache.h"
#include "project/razor/razor_paint_cache.h"
#include "project/razor/razor_text.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <thread>
#include <unordered_set>
#include <vector>

#include <windows.h>

namespace orvik {
namespace {

constexpr const char* kSection = "Orvik";
constexpr const char* kReverseSelectionKey = "IsReverseSel";
// What is left of an area after a cut is dropped when it is this short or shorter.
constexpr double kLeastAreaSeconds = 0.0001;
constexpr int kWaitForAreaMilliseconds = 50;

/// Over every area of every track; nothing when there is none.
std::optional<TimeRange> RazorBounds()
{
    std::optional<TimeRange> bounds;
    for (MediaTrack* track : Tracks()) {
        for (const RazorEntry& entry : ReadRazorEntries(track, RazorForm::Plain)) {
            // The first area sets both ends and later ones only widen them: 2 to 5 and 4 to 9 give
            // 2 to 9.
            if (!bounds)
                bounds = entry.time;
            bounds->start = std::min(bounds->start, entry.time.start);
            bounds->end = std::max(bounds->end, entry.time.end);
        }
    }
    return bounds;
}

bool HasMidiEditorFocus()
{
    HWND__* editor = reaper::MIDIEditor_GetActive();
    if (!editor)
        return false;
    // Only the editor window itself and its note view count; focus in another of its child windows
    // does not.
    HWND focus = GetFocus();
    return focus == editor || focus == GetDlgItem(editor, kMidiNoteViewId);
}

/// The host applies a razor text at once, but may show it to readers a little later.
void WaitForFirstTrackArea()
{
    MediaTrack* first = reaper::GetTrack(nullptr, 0);
    // This blocks the interface thread, so it gives up after 50 tries; a project without tracks is
    // not waited for.
    for (int waited = 0; first && waited < kWaitForAreaMilliseconds; ++waited) {
        if (!ReadRazorEntries(first, RazorForm::Plain).empty())
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds{1});
    }
}

} // namespace

void ClearAllRazorEdits()
{
    for (MediaTrack* track : Tracks())
        WriteRazorEntries(track, {}, RazorForm::Plain);
    reaper::DeleteExtState(kSection, kReverseSelectionKey, false);
}

void SelectItemsInRazorAreas(bool rebuild)
{
    if (rebuild)
        g_RazorCache = BuildRazorCache();
    // Only what changes is written: each write counts as an edit, which brings another pass.
    for (const RazorArea& area : g_RazorCache) {
        for (MediaItem* item : area.items) {
            // Without a rebuild the cache may still name items that have been deleted since it was
            // made.
            if (!IsValid(item) || reaper::IsMediaItemSelected(item))
                continue;
            reaper::SetMediaItemSelected(item, true);
            reaper::UpdateItemInProject(item);
        }
    }
}

void TimeSelectionFromRazorEdits()
{
    // The flags ask the host to set the range, to take it as the time selection and not as the
    // loop points, and not to seek.
    if (auto bounds = RazorBounds())
        reaper::GetSet_LoopTimeRange(true, false, &bounds->start, &bounds->end, false);
}

void ExtendRazorEditsToAllTracks()
{
    const auto bounds = RazorBounds();
    if (!bounds)
        return;
    for (MediaTrack* track : Tracks())
        AddRazorArea(track, bounds->start, bounds->end, 0.0, 1.0);
    WaitForFirstTrackArea();
}

void ExtendRazorEditsToAllTracksIfAny()
{
    if (AnyRazorEdits())
        ExtendRazorEditsToAllTracks();
}

void AddRazorArea(MediaTrack* track, double start, double end, double top, double bottom)
{
    std::vector<RazorEntry> entries = ReadRazorEntries(track, RazorForm::Extended);
    entries.push_back({.time = {start, end}, .vertical = {top, bottom}});
    WriteRazorEntries(track, entries, RazorForm::Extended);
}

void RazorAreaFromItem(MediaItem* item, bool clearFirst)
{
    if (clearFirst)
        ClearAllRazorEdits();
    if (!IsValid(item))
        return;
    const ItemExtent extent = GetItemExtent(item);
    AddRazorArea(reaper::GetMediaItem_Track(item), extent.time.start, extent.time.end,
                 extent.vertical.start, extent.vertical.end);
    MoveEditCursorToRazorStart(false);
}

void ExcludeItemFromRazorEdits(MediaItem* item)
{
    if (!IsValid(item))
        return;
    const TimeRange cut = GetItemTimeRange(item);
    // An item of no length cuts nothing, and would split an area into itself without end.
    if (cut.end <= cut.start)
        return;
    MediaTrack* track = reaper::GetMediaItem_Track(item);
    std::vector<RazorEntry> entries = ReadRazorEntries(track, RazorForm::Plain);

    for (std::size_t i = 0; i < entries.size();) {
        TimeRange& area = entries[i].time;
        // With a cut from 3 to 5, an area from 0 to 10 becomes 0 to 3, and 5 to 10 is appended as
        // a new area.
        if (area.start <= cut.start && cut.end <= area.end) {
            // The right part is copied and the left one shortened before the append, which may
            // move the entries and leave `area` dangling.
            RazorEntry right = entries[i];
            right.time = {cut.end, area.end};
            area.end = cut.start;
            entries.push_back(std::move(right));
        } else if (cut.start <= area.start && area.end <= cut.end) {
            // The next entry slides into this index, so the index must not advance.
            entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        } else if (area.start < cut.start && cut.start < area.end && area.end < cut.end) {
            area.end = cut.start;
        } else if (cut.start < area.start && area.start < cut.end && cut.end < area.end) {
            area.start = cut.end;
        }
        ++i;
    }
    // An area that starts or ends exactly with the item leaves a piece of no length: 3 to 5 cut by
    // 3 to 5 shrinks to 3 to 3, which goes here.
    std::erase_if(entries, [](const RazorEntry& entry) {
        return std::abs(entry.time.end - entry.time.start) <= kLeastAreaSeconds;
    });
    WriteRazorEntries(track, entries, RazorForm::Plain);
}

void MoveEditCursorToRazorStart(bool moveView)
{
    if (!g_MCursToStart || g_ClickOrigin == kRulerClickOrigin || HasMidiEditorFocus())
        return;
    if (const auto bounds = RazorBounds())
        reaper::SetEditCurPos(bounds->start, moveView, false);
}

void SyncRazorSelectionStep()
{
    // The request stays pending while a button or key is held, so a later call takes it up.
    if (!g_RazorSyncPending || g_GodMode || IsAnyButtonOrModifierDown())
        return;
    const bool anyAreas = AnyRazorEdits();
    if (anyAreas)
        SelectItemsInRazorAreas(true);
    else
        SelectionToRazorStep();
    // SelectionToRazorStep compares the selection with the areas of the pass before, so the cache
    // may be emptied only after it has run.
    if (anyAreas)
        g_RazorCache = BuildRazorCache();
    else
        g_RazorCache.clear();
    // Cleared before the overlapping items are moved, so that a request raised by that move stays
    // for the next pass.
    g_RazorSyncPending = false;
    if (IsCommandOn(HostCommand::ToggleOffsetOverlappingItems))
        MoveOverlappingItemsToNextLane();
}

void SelectionToRazorStep()
{
    if (g_GodMode || reaper::CountSelectedMediaItems(nullptr) == 0)
        return;
    // When the areas have just been removed, the items they had selected are still in the cache.
    // They count as covered, so the removed areas are not made again at once.
    std::unordered_set<MediaItem*> inAreas;
    for (const RazorArea& area : g_RazorCache)
        inAreas.insert(area.items.begin(), area.items.end());
    // The host finds the n-th selected item by counting, so the items are walked once instead.
    const auto selectedOutside = [&](MediaItem* item) {
        return !inAreas.contains(item) && reaper::IsMediaItemSelected(item);
    };
    if (std::ranges::any_of(CollectAllItems(), selectedOutside))
        RunCommand(HostCommand::EncloseItemsInRazorAreas);
}

} // namespace orvik
