/*
 * Reads and writes named properties of host objects through one set of overloads, each passing its
 * object type to the matching host function. Numbers go through as doubles, while texts, ids and
 * linked objects come back as untyped pointers that are cast according to the property asked for.
 * State chunks are copied into buffers that grow until the text fits.
 */
#include "platform/reaper/properties.h"

#include "base/text.h"
#include "platform/reaper/functions.h"

#include <cstring>
#include <memory>

namespace orvik {
namespace {

std::string_view AsText(void* answer)
{
    return TextOrEmpty(static_cast<const char*>(answer));
}

/// The host cuts a chunk to the buffer without a word, so a full buffer means: ask again.
template <typename Object>
std::optional<std::string> ReadGrowing(bool (*get)(Object*, char*, int, bool), Object* object,
                                       bool asForUndo)
{
    // Sizes go from 64 KiB in steps of four up to 1 GiB, eight tries at most; the last still fits
    // the int that the host takes. A chunk of 100,000 characters fills the first buffer and is
    // read whole into the second, of 262,144 bytes.
    constexpr std::size_t kFirstSize = 1 << 16;
    constexpr std::size_t kLastSize = 1 << 30;

    for (std::size_t size = kFirstSize; size <= kLastSize; size *= 4) {
        const auto buffer = std::make_unique_for_overwrite<char[]>(size);
        // The buffer starts uninitialised, so without this a call that writes nothing would leave
        // stray bytes to be measured as text.
        buffer[0] = '\0';
        const bool succeeded = get(object, buffer.get(), static_cast<int>(size), asForUndo);
        const std::size_t length = strnlen(buffer.get(), size);
        // Up to 65,534 characters count as whole in the first buffer; 65,535 would fill it to the
        // terminator and look the same as a cut text, so it is read again. The host's result
        // matters only once the text fits: a failure with a short buffer ends the search at once.
        if (length + 1 < size)
            return succeeded ? std::optional{std::string{buffer.get(), length}} : std::nullopt;
    }
    return std::nullopt;
}

} // namespace

double GetNumber(MediaTrack* track, const char* name)
{
    return reaper::GetMediaTrackInfo_Value(track, name);
}

double GetNumber(MediaItem* item, const char* name)
{
    return reaper::GetMediaItemInfo_Value(item, name);
}

double GetNumber(MediaItem_Take* take, const char* name)
{
    return reaper::GetMediaItemTakeInfo_Value(take, name);
}

double GetNumber(TrackEnvelope* envelope, const char* name)
{
    return reaper::GetEnvelopeInfo_Value(envelope, name);
}

bool SetNumber(MediaTrack* track, const char* name, double value)
{
    return reaper::SetMediaTrackInfo_Value(track, name, value);
}

bool SetNumber(MediaItem* item, const char* name, double value)
{
    return reaper::SetMediaItemInfo_Value(item, name, value);
}

bool SetNumber(MediaItem_Take* take, const char* name, double value)
{
    return reaper::SetMediaItemTakeInfo_Value(take, name, value);
}

std::string_view GetText(MediaTrack* track, const char* name)
{
    // A null new value makes this combined getter and setter read only.
    return AsText(reaper::GetSetMediaTrackInfo(track, name, nullptr));
}

std::string_view GetText(MediaItem* item, const char* name)
{
    return AsText(reaper::GetSetMediaItemInfo(item, name, nullptr));
}

std::string_view GetText(MediaItem_Take* take, const char* name)
{
    return AsText(reaper::GetSetMediaItemTakeInfo(take, name, nullptr));
}

bool SetText(MediaTrack* track, const char* name, std::string text)
{
    // The text is taken by value because the host wants a writable, terminated buffer; true asks
    // it to set rather than get.
    return reaper::GetSetMediaTrackInfo_String(track, name, text.data(), true);
}

bool SetText(MediaItem* item, const char* name, std::string text)
{
    return reaper::GetSetMediaItemInfo_String(item, name, text.data(), true);
}

bool SetText(MediaItem_Take* take, const char* name, std::string text)
{
    return reaper::GetSetMediaItemTakeInfo_String(take, name, text.data(), true);
}

bool SetText(TrackEnvelope* envelope, const char* name, std::string text)
{
    return reaper::GetSetEnvelopeInfo_String(envelope, name, text.data(), true);
}

std::optional<reaper::Guid> GetGuid(MediaItem* item)
{
    const auto* guid =
        item ? static_cast<const reaper::Guid*>(reaper::GetSetMediaItemInfo(item, "GUID", nullptr))
             : nullptr;
    // Copies the id out of the host's memory, so the result stays good after later host calls.
    return guid ? std::optional{*guid} : std::nullopt;
}

TrackEnvelope* GetSendEnvelope(MediaTrack* track, int category, int index,
                               std::string_view blockName)
{
    // The host documents this one spelling, with the block name inside the parameter's name.
    const std::string name = "P_ENV:" + std::string{blockName};
    // For the block name "<VOLENV" the host is asked for "P_ENV:<VOLENV".
    return static_cast<TrackEnvelope*>(
        reaper::GetSetTrackSendInfo(track, category, index, name.c_str(), nullptr));
}

std::optional<std::string> ReadStateChunk(MediaTrack* track, bool asForUndo)
{
    return ReadGrowing(reaper::GetTrackStateChunk, track, asForUndo);
}

std::optional<std::string> ReadStateChunk(MediaItem* item, bool asForUndo)
{
    return ReadGrowing(reaper::GetItemStateChunk, item, asForUndo);
}

std::optional<std::string> ReadStateChunk(TrackEnvelope* envelope, bool asForUndo)
{
    return ReadGrowing(reaper::GetEnvelopeStateChunk, envelope, asForUndo);
}

MediaTrack* GetSendTrack(MediaTrack* track, int category, int index, int end)
{
    const char* name = end == kSendSource        ? "P_SRCTRACK"
                       : end == kSendDestination ? "P_DESTTRACK"
                                                 : nullptr;
    // An unknown end leaves the name null and is answered without calling the host.
    return name ? static_cast<MediaTrack*>(
                      reaper::GetSetTrackSendInfo(track, category, index, name, nullptr))
                : nullptr;
}

} // namespace orvik
