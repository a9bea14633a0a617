/*
 * Checks whether a host source can serve as audio, and puts a file on a track as an item with one
 * take. The check only queries the source and reports the first reason that applies; the insertion
 * builds source, item and take in turn and undoes its work when a step fails.
 */
#include "ui/audio/source_checks.h"

#include "platform/reaper/functions.h"

#include <cstring>

namespace orvik {

std::string ValidateAudioSource(PCM_source* source)
{
    if (!source)
        return "Source null";
    if (!source->IsAvailable())
        return "Source offline";
    // The type may be null, which `strcmp` must not receive.
    if (const char* type = source->GetType(); type && std::strcmp(type, "MIDI") == 0)
        return "Source is MIDI";
    if (source->GetSampleRate() < 1.0)
        return "Source sample rate less than 1 Hz";
    if (source->GetNumChannels() < 1)
        return "Source has no audio channels";
    if (source->GetLength() <= 0.0)
        return "Source length equal or less than zero seconds";
    return {};
}

InsertedMedia InsertFileAsNewItem(MediaTrack* track, std::string_view path)
{
    if (!track)
        return {};
    // The source comes first, so that a file that cannot be read leaves no empty item behind.
    PCM_source* source = reaper::PCM_Source_CreateFromFile(std::string{path}.c_str());
    if (!source)
        return {};
    MediaItem* item = reaper::AddMediaItemToTrack(track);
    MediaItem_Take* take = item ? reaper::AddTakeToMediaItem(item) : nullptr;
    // Until this call succeeds no take holds the source, so a failure has to destroy it here; the
    // item may already exist without a take and goes too.
    if (!take || !reaper::SetMediaItemTake_Source(take, source)) {
        reaper::PCM_Source_Destroy(source);
        if (item)
            reaper::DeleteTrackMediaItem(track, item);
        return {};
    }
    return {item, take, source};
}

} // namespace orvik
