/*
 * Owns the tracks and keeps each one's `index` equal to its place in `tracks_` once an edit is
 * done. Edits to the track list end in `Renumber`, whose call of `Changed` raises the counters and
 * drops the cached lists; the getters build those again when next asked. A reference that a list
 * getter returned must not be held across a change that resets its list. Observers are told after
 * the change, since they may edit the project in turn.
 */
#include "model/project/project.h"

#include "model/project/folders.h"
#include "model/project/lists.h"

#include <set>

namespace standin {

Project::Project() : Project(std::make_unique<Track>(*this)) {}

// `tempo` is declared before `master_`, so it is built first and has to take the master from the
// parameter. Moving the pointer afterwards leaves the track itself where it is.
Project::Project(std::unique_ptr<Track> master) : tempo(*master), master_(std::move(master)) {}

Track* Project::TrackAt(int index) const
{
    return ObjectAt(tracks_, index);
}

Track& Project::InsertTrack(int index)
{
    index = std::clamp(index, 0, TrackCount());
    Track& track = **tracks_.insert(tracks_.begin() + index, std::make_unique<Track>(*this));
    Renumber(static_cast<std::size_t>(index));
    NotifyTrackList();
    return track;
}

void Project::RemoveTrack(Track& track)
{
    DisconnectAll(track);
    RearrangeTracks([index = track.index](auto& tracks) {
        // The levels are read while the track is still in the list. The run of deeper tracks right
        // after it is its contents, and each of them comes up by one: levels 0, 1, 2, 0 without
        // the first become 0, 1, 0.
        std::vector<int> levels = FolderLevels(tracks);
        const auto removed = levels.begin() + index;
        for (auto child = removed + 1; child != levels.end() && *child > *removed; ++child)
            --*child;
        levels.erase(removed);
        tracks.erase(tracks.begin() + index);
        ApplyFolderLevels(tracks, levels);
    });
    NotifyTrackList();
}

void Project::RearrangeTracks(
    const std::function<void(std::vector<std::unique_ptr<Track>>&)>& rearrange)
{
    rearrange(tracks_);
    Renumber(0);
    for (const auto& track : tracks_)
        SortSends(*track);
}

const std::vector<Item*>& Project::Items() const
{
    if (!lists_.items) {
        auto& items = lists_.items.emplace();
        for (const auto& track : tracks_) {
            for (const auto& item : track->items)
                items.push_back(item.get());
        }
    }
    return *lists_.items;
}

const std::vector<Item*>& Project::SelectedItems() const
{
    if (!lists_.selectedItems)
        std::ranges::copy_if(Items(), std::back_inserter(lists_.selectedItems.emplace()),
                             &Item::selected);
    return *lists_.selectedItems;
}

const std::vector<Track*>& Project::SelectedTracks() const
{
    if (!lists_.selectedTracks) {
        auto& selected = lists_.selectedTracks.emplace();
        for (const auto& track : tracks_) {
            if (track->selected)
                selected.push_back(track.get());
        }
    }
    return *lists_.selectedTracks;
}

Track* Project::ParentOf(const Track& track) const
{
    // `open` holds the folders around the current track; cutting it to the track's level leaves
    // the parent last. Levels 0, 1, 1, 0 give null, the first track twice, then null.
    // `parents.size()` is the current track's index until its parent is added.
    if (!lists_.parents) {
        auto& parents = lists_.parents.emplace();
        std::vector<Track*> open;
        for (const int level : FolderLevels(tracks_)) {
            open.resize(static_cast<std::size_t>(level));
            Track* parent = open.empty() ? nullptr : open.back();
            open.push_back(tracks_[parents.size()].get());
            parents.push_back(parent);
        }
    }
    return ObjectAt(*lists_.parents, track.index);
}

double Project::Length() const
{
    double length = 0;
    for (const Item* item : Items())
        length = std::max(length, item->End());
    for (const Marker& marker : markers)
        length = std::max(length, marker.isRegion ? marker.end : marker.position);
    return length;
}

Marker& Project::AddMarker(Marker marker)
{
    // Markers and regions are numbered apart, so only numbers of the same kind count as taken:
    // with 1, 2 and 4 in use the new one gets 3. A number of zero or more is kept, even if it is
    // taken.
    if (marker.number < 0) {
        std::set<int> used;
        for (const Marker& other : markers) {
            if (other.isRegion == marker.isRegion)
                used.insert(other.number);
        }
        for (marker.number = 1; used.contains(marker.number);)
            ++marker.number;
    }
    Changed(Change::Value);
    return *ElementAt(markers, InsertSorted(markers, std::move(marker), &Marker::position));
}

void Project::Changed(Change change)
{
    ++stateChangeCount_;
    ++writeCount_;
    if (change == Change::Geometry || change == Change::Structure)
        ++layoutRevision_;
    // The other kinds keep the item and parent lists, so a field written directly needs the
    // matching kind here, or the getters go on giving stale lists.
    if (change == Change::Structure) {
        lists_ = {};
    } else if (change == Change::Selection) {
        lists_.selectedItems.reset();
        lists_.selectedTracks.reset();
    }
}

void Project::NotifyTrackList()
{
    if (observer)
        observer->OnTrackListChanged(*this);
}

void Project::Notify(Track& track, TrackProperty property) const
{
    if (observer)
        observer->OnTrackChanged(track, property);
}

void Project::Notify(Send& send, SendProperty property) const
{
    if (observer)
        observer->OnSendChanged(send, property);
}

bool Project::TouchParameter(Track& track, int effect, int parameter, double value)
{
    Effect* touched = track.effects.Find(effect);
    if (!touched || !touched->SetParameter(parameter, value))
        return false;
    // Recorded only once the effect has taken the value. The observer hears the value read back
    // from the effect, not the one passed in.
    lastTouchedParameter = {track.Handle(), effect, parameter};
    Changed(Change::Value);
    if (observer)
        observer->OnEffectParameterChanged(track, effect, parameter,
                                           touched->Parameter(parameter)->Normalized());
    return true;
}

void Project::Renumber(std::size_t first)
{
    for (std::size_t i = first; i < tracks_.size(); ++i)
        tracks_[i]->index = static_cast<int>(i);
    Changed();
}

} // namespace standin
