#pragma once

#include "base/scope.h"
#include "platform/reaper/types.h"

#include <string>

// Fetching and setting whole state chunks. Interface thread only.

namespace orvik {

/// One of the host's objects that has a state chunk.
class ChunkObject {
public:
    ChunkObject(MediaTrack* track) : m_handle{track} {}
    ChunkObject(MediaItem* item) : m_handle{item} {}
    ChunkObject(TrackEnvelope* envelope) : m_handle{envelope} {}

    void* Handle() const { return m_handle; }

private:
    void* m_handle;
};

/// A light chunk leaves out the plug-ins' full states, which makes it much quicker to fetch.
enum class StateDetail { Full, Light };

/// Empty when the host gives none.
std::string GetObjectChunk(ChunkObject object, StateDetail detail = StateDetail::Full);

/// False, with the object unchanged, for an empty text, while the host records, and when it
/// refuses. Outside a `KeepObjectIds` scope the identity lines are blanked, so that the object and
/// all it holds get new GUIDs and a chunk copied from another object duplicates none.
bool SetObjectChunk(ChunkObject object, std::string chunk);

/// Overwrites with blanks every line that holds "ID {" and ends in "}", except lines of notes.
void BlankIdentityLines(std::string& chunk);

/// Chunks that are set while one of these lives keep their identity lines. Scopes nest.
class [[nodiscard]] KeepObjectIds : Pinned {
public:
    KeepObjectIds();
    ~KeepObjectIds();
};

/// While one of these lives, each object's chunk is fetched once and sets are held back; the
/// outermost scope writes what changed when it ends. No object may be deleted in the meantime.
class [[nodiscard]] UseChunkCache : Pinned {
public:
    UseChunkCache();
    ~UseChunkCache();

private:
    bool m_outermost;
};

} // namespace orvik
