#pragma once

#include "platform/reaper/functions.h"

#include <memory>

// A deletion, an undo or a closed project frees the host's objects without notice. These tell
// whether a kept handle still names an object of the given project, by default the active one.

namespace orvik {

inline bool IsValid(ReaProject* project)
{
    return project && reaper::ValidatePtr(project, "ReaProject*");
}

inline bool IsValid(MediaTrack* track, ReaProject* project = nullptr)
{
    return track && reaper::ValidatePtr2(project, track, "MediaTrack*");
}

inline bool IsValid(MediaItem* item, ReaProject* project = nullptr)
{
    return item && reaper::ValidatePtr2(project, item, "MediaItem*");
}

inline bool IsValid(MediaItem_Take* take, ReaProject* project = nullptr)
{
    return take && reaper::ValidatePtr2(project, take, "MediaItem_Take*");
}

inline bool IsValid(TrackEnvelope* envelope, ReaProject* project = nullptr)
{
    return envelope && reaper::ValidatePtr2(project, envelope, "TrackEnvelope*");
}

struct HostHeapDeleter {
    void operator()(char* text) const { reaper::FreeHeapPtr(text); }
};

/// Owns a text that the host allocated, such as the answer of `GetSetObjectState`.
using HostText = std::unique_ptr<char, HostHeapDeleter>;

} // namespace orvik
