#pragma once

#include "platform/reaper/types.h"

namespace orvik {

enum class SourceType {
    Unknown = -1,
    Wave = 0,
    Midi = 1,
    Video = 2,
    Click = 3,
    Timecode = 4,
    Subproject = 5,
    Rex = 6,
    Flac = 7,
    Mp3 = 8,
    Vorbis = 9,
    Opus = 10,
    Empty = 11,
};

/// What a take plays. A section of a source has that source's type. `Unknown` for null.
SourceType GetSourceTypeCode(MediaItem_Take* take);

} // namespace orvik
