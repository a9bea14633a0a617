#pragma once

#include "base/numbers.h"
#include "platform/reaper/types.h"

#include <optional>
#include <string>
#include <string_view>

// The named properties of the host's objects: "D_POSITION", "I_TCPH", "P_NAME" and so on.

namespace orvik {

double GetNumber(MediaTrack* track, const char* name);
double GetNumber(MediaItem* item, const char* name);
double GetNumber(MediaItem_Take* take, const char* name);
double GetNumber(TrackEnvelope* envelope, const char* name);

template <typename Object>
int GetInt(Object* object, const char* name)
{
    return TruncToInt(GetNumber(object, name));
}

template <typename Object>
bool GetFlag(Object* object, const char* name)
{
    return GetNumber(object, name) != 0.0;
}

bool SetNumber(MediaTrack* track, const char* name, double value);
bool SetNumber(MediaItem* item, const char* name, double value);
bool SetNumber(MediaItem_Take* take, const char* name, double value);

/// The whole text, however long; empty when there is none. It is the host's own memory, good
/// until the next call into the host.
std::string_view GetText(MediaTrack* track, const char* name);
std::string_view GetText(MediaItem* item, const char* name);
std::string_view GetText(MediaItem_Take* take, const char* name);

bool SetText(MediaTrack* track, const char* name, std::string text);
bool SetText(MediaItem* item, const char* name, std::string text);
bool SetText(MediaItem_Take* take, const char* name, std::string text);
bool SetText(TrackEnvelope* envelope, const char* name, std::string text);

/// Null for an item that is null or gone.
std::optional<reaper::Guid> GetGuid(MediaItem* item);

/// A send's or hardware output's envelope by its block name, such as "<VOLENV"; null when the
/// host has none. `category` is one of those in "platform/reaper/routing.h".
TrackEnvelope* GetSendEnvelope(MediaTrack* track, int category, int index,
                               std::string_view blockName);

/// The two tracks of a send or receive.
enum SendEnd : int { kSendSource = 0, kSendDestination = 1 };

/// Of the send or receive `index` in the routing list `category`; null for another `end`.
MediaTrack* GetSendTrack(MediaTrack* track, int category, int index, int end);

/// The object's whole state chunk, or nothing when the host gives none.
std::optional<std::string> ReadStateChunk(MediaTrack* track, bool asForUndo = false);
std::optional<std::string> ReadStateChunk(MediaItem* item, bool asForUndo = false);
std::optional<std::string> ReadStateChunk(TrackEnvelope* envelope, bool asForUndo = false);

} // namespace orvik
