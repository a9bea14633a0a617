/*
 * Maps command numbers to functions that edit the project through its selection, cursor and
 * clipboard. A command is looked up in one table, run, and given an undo point if it has a
 * description and the project's change count moved. Commands that add or remove items work from a
 * copied list of the selection, because they alter the containers they would otherwise be walking.
 */
#include "model/project/editing_commands.h"

#include "model/project/editing.h"
#include "model/project/source.h"
#include "model/project/text/item_text.h"

#include <algorithm>
#include <utility>

namespace standin {
namespace {

/// A copy, which stays good while the items are edited.
std::vector<Item*> Selection(const Project& project)
{
    return project.SelectedItems();
}

// From the earliest start to the latest end. The list must not be empty, as the first item is read
// unchecked.
TimeRange Extent(const std::vector<Item*>& items)
{
    TimeRange extent{items.front()->position, items.front()->End()};
    for (const Item* item : items)
        extent = {std::min(extent.start, item->position), std::max(extent.end, item->End())};
    return extent;
}

template <bool Selected>
void SelectItems(Project& project)
{
    SelectAllItems(project, Selected);
}

void SelectAllTracks(Project& project)
{
    for (int i = 0; i < project.TrackCount(); ++i)
        project.TrackAt(i)->Select();
}

void RemoveSelectedTracks(Project& project)
{
    // The selection is asked for again on each pass, since removing a track changes it.
    while (!project.SelectedTracks().empty())
        project.RemoveTrack(*project.SelectedTracks().back());
}

void RemoveSelectedItems(Project& project)
{
    for (Item* item : Selection(project))
        item->track->RemoveItem(*item);
}

/// An item goes with its last take.
void RemoveActiveTakes(Project& project)
{
    for (Item* item : Selection(project)) {
        if (item->takes.size() <= 1)
            item->track->RemoveItem(*item);
        else if (const Take* take = item->ActiveTake())
            item->RemoveTake(*take);
    }
}

void SplitAtCursor(Project& project)
{
    // Items that the cursor misses or just touches are left as they are. New right halves are not
    // in the list, so they are not visited.
    for (Item* item : Selection(project))
        SplitItem(*item, project.editCursor);
}

void CopyItems(Project& project)
{
    const std::vector<Item*> items = Selection(project);
    // An empty selection leaves the clipboard as it was.
    if (items.empty())
        return;
    const double start = Extent(items).start;
    project.clipboard.clear();
    // Places are kept relative to the first item's track and the earliest start: items at 3 s on
    // one track and 5 s on the next are stored as offsets 0 and 1, at 0 s and 2 s.
    for (const Item* item : items)
        project.clipboard.push_back({item->track->index - items.front()->track->index,
                                     item->position - start, WriteItem(*item)});
}

void PasteItems(Project& project)
{
    if (project.clipboard.empty())
        return;
    // The target is the last touched track, else the first selected one, else the first of the
    // project. A negative index counts as the first track too.
    const Track* first = Find(project.lastTouchedTrack);
    if (!first && !project.SelectedTracks().empty())
        first = project.SelectedTracks().front();
    const int firstIndex = first ? std::max(first->index, 0) : 0;

    SelectAllItems(project, false);
    for (const CopiedItem& copied : project.clipboard) {
        // Tracks are appended until the copied layout fits below the target.
        while (project.TrackCount() <= firstIndex + copied.trackOffset)
            project.InsertTrack(project.TrackCount());
        PasteItem(copied.block, *project.TrackAt(firstIndex + copied.trackOffset),
                  project.editCursor + copied.seconds);
    }
    // The old selection was cleared above and the copies were written while selected, so the
    // selection is now what was pasted. Moving the cursor to its end makes a repeated paste follow
    // on.
    project.editCursor = Extent(project.SelectedItems()).end;
}

/// The copies follow the selection as a whole, and take it over.
void DuplicateItems(Project& project)
{
    const std::vector<Item*> items = Selection(project);
    if (items.empty())
        return;
    const TimeRange extent = Extent(items);
    for (Item* item : items) {
        // Items at 1 to 2 s and 3 to 5 s span 4 s, so their copies begin at 5 and 7 s. Each
        // original is unselected after its copy is made, because the copy takes over the selected
        // state.
        CopyItem(*item, *item->track, item->position + extent.end - extent.start);
        item->Select(false);
    }
}

// Removes the part of an item that lies in the hole, which must overlap it. An item from 0 to 10
// with a hole from 3 to 5 is split at 5, leaving a tail from 5 to 10, and the rest is then trimmed
// to 0 to 3. An item wholly inside the hole is removed.
void CutOut(Item& item, TimeRange hole)
{
    const bool keepsHead = item.position < hole.start;
    const bool keepsTail = item.End() > hole.end;
    if (keepsHead && keepsTail)
        SplitItem(item, hole.end);
    if (keepsHead)
        TrimItem(item, {item.position, hole.start});
    else if (keepsTail)
        TrimItem(item, {hole.end, item.End()});
    else
        item.track->RemoveItem(item);
}

void TrimBehindSelectedItems(Project& project)
{
    for (const Item* front : Selection(project)) {
        // Collected before cutting, since splits and removals change the track's item list.
        std::vector<Item*> covered;
        for (const auto& other : front->track->items) {
            // Items that merely touch don't overlap. Selected items are passed over, so they never
            // cut one another, and items in other fixed lanes are left alone.
            const bool overlaps = other->position < front->End() && other->End() > front->position;
            if (!other->selected && overlaps && other->FixedLane() == front->FixedLane())
                covered.push_back(other.get());
        }
        for (Item* item : covered)
            CutOut(*item, {front->position, front->End()});
    }
}

void FitItemsToSources(Project& project)
{
    for (Item* item : Selection(project)) {
        const Take* take = item->ActiveTake();
        // A source of 10 s with an offset of 2 s at playrate 2 gives 4 s. An offset at or past the
        // source's end would give no positive length, so that item keeps its own.
        if (take && take->source && take->source->GetLength() > take->startOffset)
            item->length = (take->source->GetLength() - take->startOffset) / take->playrate;
    }
    project.Changed(Change::Geometry);
}

// A template parameter rather than an argument, so that both forms fit the table's one function
// signature.
template <bool Online>
void SetMediaOnline(Project& project)
{
    for (const Item* item : project.Items()) {
        for (const auto& take : item->takes) {
            if (take->source)
                take->source->online = Online;
        }
    }
}

void ClearRazorAreas(Project& project)
{
    bool hadAny = !std::exchange(project.Master().razorAreas, {}).empty();
    // The exchange stands on the right of |=, which doesn't short-circuit, so each track is
    // cleared even after one with areas was found. Without any areas, no change is reported.
    for (const auto& track : project.Tracks())
        hadAny |= !std::exchange(track->razorAreas, {}).empty();
    if (hadAny)
        project.Changed(Change::Value);
}

// A guess: each selected item gets an area of its own over its time, and items that overlap on
// a track share one, as areas on a track never overlap.
void EncloseItemsInRazorAreas(Project& project)
{
    ClearRazorAreas(project);
    for (const Item* item : project.SelectedItems()) {
        auto& areas = item->track->razorAreas;
        // Comparing with the last area is enough while a track's items come in order of their
        // start. An item that begins exactly where the area ends gets its own.
        if (!areas.empty() && item->position < areas.back().end)
            areas.back().end = std::max(areas.back().end, item->End());
        else
            areas.push_back({item->position, item->End()});
    }
    project.Changed(Change::Value);
}

void UnselectEnvelopePoints(Project& project)
{
    Envelope* envelope = Find(project.selectedEnvelope);
    // Returns early when no point is selected, so that no change is reported for nothing.
    if (!envelope || std::ranges::none_of(envelope->points, &EnvelopePoint::selected))
        return;
    for (EnvelopePoint& point : envelope->points)
        point.selected = false;
    envelope->PointsChanged();
}

// A guess: all we know of this command is that it brings the current envelope into its chunk.
void ShowSelectedEnvelope(Project& project)
{
    Envelope* envelope = Find(project.selectedEnvelope);
    if (!envelope)
        return;
    envelope->listed = envelope->visible = true;
    // An envelope without points gets one that holds its present value at time 0, converted back
    // from the scaled form.
    if (envelope->points.empty())
        envelope->points.push_back({.value = envelope->FromScaled(envelope->ScaledValueAt(0))});
    envelope->Changed();
}

// An entry without a description never adds an undo point, whatever it changes.
constexpr EditingCommand kCommands[] = {
    {40005, RemoveSelectedTracks, "Remove tracks"},
    {40006, RemoveSelectedItems, "Remove items"},
    {40012, SplitAtCursor, "Split items"},
    {40020, [](Project& project) { project.timeSelection = project.loopRange = {}; }},
    {40100, SetMediaOnline<false>},
    {40101, SetMediaOnline<true>},
    {40129, RemoveActiveTakes, "Delete active take from items"},
    {40182, SelectItems<true>},
    {40289, SelectItems<false>},
    {40296, SelectAllTracks},
    {40297, [](Project& project) { SelectOnlyTrack(project, nullptr); }},
    {40331, UnselectEnvelopePoints},
    {40612, FitItemsToSources, "Set item end to source media end"},
    {40635, [](Project& project) { project.timeSelection = {}; }},
    {40698, CopyItems},
    {40884, ShowSelectedEnvelope},
    {40930, TrimBehindSelectedItems, "Trim content behind items"},
    {41295, DuplicateItems, "Duplicate items"},
    {42398, PasteItems, "Paste items"},
    {42406, ClearRazorAreas},
    {42409, EncloseItemsInRazorAreas},
};

} // namespace

std::span<const EditingCommand> EditingCommands()
{
    return kCommands;
}

bool RunEditingCommand(Project& project, int id)
{
    const auto command = std::ranges::find(kCommands, id, &EditingCommand::id);
    if (command == std::end(kCommands))
        return false;
    const int changesBefore = project.StateChangeCount();
    command->run(project);
    // Comparing the counts keeps a command that had nothing to do, such as removing items with
    // none selected, from leaving an empty undo step. It still counts as handled.
    if (command->undoDescription && project.StateChangeCount() != changesBefore)
        project.undo.AddPoint(command->undoDescription);
    return true;
}

} // namespace standin
