#pragma once

#include "platform/reaper/functions.h"

#include <algorithm>
#include <ranges>
#include <vector>

// The host's collections as ranges. A range counts its elements once and then fetches each by
// index, so a loop that adds, removes or unselects elements must run over `ToVector` of it.

namespace orvik {

template <typename Owner, typename Element>
auto IndexedRange(Owner* owner, int count, Element* (*get)(Owner*, int))
{
    return std::views::iota(0, std::max(count, 0)) |
           std::views::transform([owner, get](int index) { return get(owner, index); });
}

/// Without the master track.
inline auto Tracks(ReaProject* project = nullptr)
{
    return IndexedRange(project, reaper::CountTracks(project), reaper::GetTrack);
}

/// Without the master track.
inline auto SelectedTracks(ReaProject* project = nullptr)
{
    return IndexedRange(project, reaper::CountSelectedTracks(project), reaper::GetSelectedTrack);
}

inline auto Items(ReaProject* project = nullptr)
{
    return IndexedRange(project, reaper::CountMediaItems(project), reaper::GetMediaItem);
}

inline auto SelectedItems(ReaProject* project = nullptr)
{
    return IndexedRange(project, reaper::CountSelectedMediaItems(project),
                        reaper::GetSelectedMediaItem);
}

inline auto ItemsOf(MediaTrack* track)
{
    return IndexedRange(track, reaper::CountTrackMediaItems(track), reaper::GetTrackMediaItem);
}

/// An empty take lane is a null element.
inline auto TakesOf(MediaItem* item)
{
    return IndexedRange(item, reaper::CountTakes(item), reaper::GetTake);
}

inline auto EnvelopesOf(MediaTrack* track)
{
    return IndexedRange(track, reaper::CountTrackEnvelopes(track), reaper::GetTrackEnvelope);
}

inline auto EnvelopesOf(MediaItem_Take* take)
{
    return IndexedRange(take, reaper::CountTakeEnvelopes(take), reaper::GetTakeEnvelope);
}

template <std::ranges::range Range>
auto ToVector(Range&& range)
{
    std::vector<std::ranges::range_value_t<Range>> elements;
    for (auto&& element : range)
        elements.push_back(element);
    return elements;
}

} // namespace orvik
