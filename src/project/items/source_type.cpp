/*
 * Maps the type name that a take's source reports to a `SourceType` through a fixed table, after
 * stepping from a section to the source it is cut from.
 */
#include "project/items/source_type.h"

#include "base/text.h"
#include "platform/reaper/audio_interfaces.h"
#include "platform/reaper/functions.h"

#include <algorithm>

namespace orvik {
namespace {

struct TypeName {
    std::string_view name;
    SourceType type;
};

// Names must match exactly, including case. Both MIDI names lead to the same type.
constexpr TypeName kTypeNames[] = {
    {"WAVE", SourceType::Wave},
    {"MIDI", SourceType::Midi},
    {"MIDIPOOL", SourceType::Midi},
    {"VIDEO", SourceType::Video},
    {"CLICK", SourceType::Click},
    {"LTC", SourceType::Timecode},
    {"RPP_PROJECT", SourceType::Subproject},
    {"REX", SourceType::Rex},
    {"FLAC", SourceType::Flac},
    {"MP3", SourceType::Mp3},
    {"VORBIS", SourceType::Vorbis},
    {"OPUS", SourceType::Opus},
    {"EMPTY", SourceType::Empty},
};

std::string_view TypeNameOf(PCM_source* source)
{
    return source ? TextOrEmpty(source->GetType()) : "";
}

} // namespace

SourceType GetSourceTypeCode(MediaItem_Take* take)
{
    PCM_source* source = take ? reaper::GetMediaItemTake_Source(take) : nullptr;
    // Only one level is unwrapped: a section whose own source is again a section finds no row and
    // comes out as `Unknown`.
    if (TypeNameOf(source) == "SECTION")
        source = source->GetSource();
    const auto row = std::ranges::find(kTypeNames, TypeNameOf(source), &TypeName::name);
    return row == std::end(kTypeNames) ? SourceType::Unknown : row->type;
}

} // namespace orvik
