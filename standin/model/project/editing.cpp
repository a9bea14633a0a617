/*
 * Edits items and tracks the way a user would: select, copy, trim, split and move. Copying goes
 * through an item's text form, and splitting is a copy followed by two trims. Moving tracks works
 * on absolute folder levels, since the stored relative depths would be wrong once tracks change
 * neighbours.
 */
#include "model/project/editing.h"

#include "model/project/folders.h"
#include "model/project/text/item_text.h"

#include <algorithm>

namespace standin {
namespace {

// Goes through nested blocks too, since takes, envelopes and effects carry identities of their
// own; left in place, a copy would share them with its original.
void RemoveIdentities(Chunk& block)
{
    for (const std::string_view keyword : {"IGUID", "GUID", "EGUID", "FXID"})
        RemoveLines(block.children, keyword);
    for (Chunk& child : block.children)
        RemoveIdentities(child);
}

/// Lets a take begin later, with its sound, points and markers staying where they are in the
/// project.
void SkipStart(Take& take, double seconds)
{
    // Item time becomes source time: cutting 1 s from a take at playrate 2 skips 2 s of sound.
    // Points and markers before the cut are kept at negative times.
    const double skipped = seconds * take.playrate;
    take.startOffset += skipped;
    for (StretchMarker& marker : take.stretchMarkers)
        marker.position -= skipped;
    for (Envelope* envelope : take.PresentEnvelopes()) {
        for (EnvelopePoint& point : envelope->points)
            point.time -= skipped;
    }
}

struct LeveledTrack {
    std::unique_ptr<Track> track;
    int level = 0;
};

/// The tracks divided into those that move, at levels counted from their own top, and those that
/// stay.
struct TrackMove {
    std::vector<LeveledTrack> before;
    std::vector<LeveledTrack> moving;
    std::vector<LeveledTrack> after;
};

/// A selected folder takes its children along.
TrackMove DivideTracks(std::vector<std::unique_ptr<Track>> tracks, int index)
{
    const std::vector<int> levels = FolderLevels(tracks);
    TrackMove move;
    // The level of the selected track whose subtree is being passed, or -1 outside of one.
    int movingLevel = -1;
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        // A track no deeper than that one ends its subtree and is judged by its own selection.
        // With levels 0, 1, 0 and just the first selected, the first two move and the third stays.
        // A selected child inside a moving folder keeps its place there.
        if (movingLevel < 0 || levels[i] <= movingLevel)
            movingLevel = tracks[i]->selected ? levels[i] : -1;
        if (movingLevel >= 0)
            move.moving.push_back({std::move(tracks[i]), levels[i] - movingLevel});
        else
            (static_cast<int>(i) < index ? move.before : move.after)
                .push_back({std::move(tracks[i]), levels[i]});
    }
    return move;
}

} // namespace

void SelectAllItems(Project& project, bool selected)
{
    for (Item* item : project.Items())
        item->Select(selected);
}

void SelectOnlyTrack(Project& project, Track* track)
{
    project.Master().Select(track == &project.Master());
    // By index, since a control surface that hears of the selection may add or remove tracks.
    for (int i = 0; i < project.TrackCount(); ++i)
        project.TrackAt(i)->Select(project.TrackAt(i) == track);
}

Item& CopyItem(const Item& item, Track& track, double position)
{
    return PasteItem(WriteItem(item), track, position);
}

Item& PasteItem(Chunk block, Track& track, double position)
{
    RemoveIdentities(block);
    Item& copy = track.AddItem();
    ReadItem(copy, block);
    copy.MoveTo(position);
    return copy;
}

void TrimItem(Item& item, TimeRange range)
{
    // The end is cut first, while the position is still the old one. An item from 2 to 10 trimmed
    // to 4 to 7 gets length 5, then 3 once its start is skipped, and moves to 4 last.
    if (range.end < item.End()) {
        item.length = range.end - item.position;
        item.fadeOutLength = item.autoFadeOutLength = 0;
    }
    if (const double skipped = range.start - item.position; skipped > 0) {
        for (const auto& take : item.takes)
            SkipStart(*take, skipped);
        item.length -= skipped;
        item.fadeInLength = item.autoFadeInLength = item.snapOffset = 0;
    }
    item.MoveTo(std::max(item.position, range.start));
}

Item* SplitItem(Item& item, double seconds)
{
    if (seconds <= item.position || seconds >= item.End())
        return nullptr;
    // The copy is taken while the item is still whole, so that it has the sound and points of the
    // right half. The left half remains the original object with its identities.
    Item& right = CopyItem(item, *item.track, item.position);
    TrimItem(right, {seconds, item.End()});
    TrimItem(item, {item.position, seconds});
    return &right;
}

bool MoveSelectedTracks(Project& project, int index, bool intoFolder)
{
    if (project.SelectedTracks().empty())
        return false;
    project.RearrangeTracks([&](auto& tracks) {
        TrackMove move = DivideTracks(std::move(tracks), index);
        // Moved tracks take the level of the track they land in front of, or 0 at the end. Into a
        // folder, they go one deeper than the staying track above: below one at level 1 they start
        // at 2.
        int base = move.after.empty() ? 0 : move.after.front().level;
        if (intoFolder && !move.before.empty())
            base = move.before.back().level + 1;
        for (LeveledTrack& moved : move.moving)
            moved.level += base;

        tracks.clear();
        std::vector<int> levels;
        for (auto* group : {&move.before, &move.moving, &move.after}) {
            for (LeveledTrack& entry : *group) {
                tracks.push_back(std::move(entry.track));
                levels.push_back(entry.level);
            }
        }
        // Turns the levels back into relative depths, now that the final order is known.
        ApplyFolderLevels(tracks, levels);
    });
    project.NotifyTrackList();
    return true;
}

} // namespace standin
