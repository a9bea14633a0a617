#pragma once

#include "platform/reaper/audio_interfaces.h"
#include "platform/reaper/types.h"

#include <string>
#include <string_view>

namespace orvik {

/// Why a source cannot be processed as audio; empty when it can.
std::string ValidateAudioSource(PCM_source* source);

struct InsertedMedia {
    MediaItem* item = nullptr;
    MediaItem_Take* take = nullptr;
    PCM_source* source = nullptr;
};

/// Puts the file on the track as a new item at the host's default place. All null, and nothing
/// added, when the file cannot be opened as a source.
InsertedMedia InsertFileAsNewItem(MediaTrack* track, std::string_view path);

} // namespace orvik
