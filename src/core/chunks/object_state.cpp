/*
 * Moves whole state chunks between the host and the extension, either directly or through a cache
 * that exists while a `UseChunkCache` scope lives. With the cache, a read returns the text that
 * was last set, and sets wait until the outermost scope ends. The scope counter and the cache are
 * globals without a lock, so all calls must come from one thread. Whether identity lines survive
 * is settled when a chunk is set, not when it is written.
 */
#include "core/chunks/object_state.h"

#include "base/text.h"
#include "core/host/config_variables.h"
#include "platform/reaper/functions.h"
#include "platform/reaper/handles.h"
#include "platform/reaper/host_state.h"

#include <algorithm>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace orvik {
namespace {

constexpr int kFullPluginStates = 1;

/// The number of living `KeepObjectIds` scopes.
int g_KeepObjectIds = 0;

std::string FetchFromHost(void* object, StateDetail detail)
{
    // Must be in place before the host builds the text, and lasts until this function returns.
    const ScopedConfigBits fullStates{"vstfullstate", kFullPluginStates,
                                      detail == StateDetail::Full};
    const HostText text{reaper::GetSetObjectState(object, nullptr)};
    return std::string{TextOrEmpty(text.get())};
}

bool WriteToHost(void* object, std::string& chunk, bool keepIds)
{
    if (!keepIds)
        BlankIdentityLines(chunk);
    // Given a text, the call sets it, and a null result is taken as success.
    return reaper::GetSetObjectState(object, chunk.c_str()) == nullptr;
}

class ChunkCache {
public:
    // A text that was set wins, whatever detail is asked for. A full chunk also answers a light
    // request, but a full request after a light one fetches again.
    const std::string& Get(void* object, StateDetail detail)
    {
        Entry& entry = EntryOf(object);
        if (!entry.modified.empty())
            return entry.modified;
        // Who asks for the full state may write it back, so a light one will not do.
        if (entry.detail != StateDetail::Full && entry.detail != detail) {
            entry.fetched = FetchFromHost(object, detail);
            entry.detail = detail;
        }
        return entry.fetched;
    }

    void Set(void* object, std::string chunk, bool keepIds)
    {
        Entry& entry = EntryOf(object);
        entry.modified = std::move(chunk);
        entry.keepIds = keepIds;
    }

    void Flush()
    {
        for (Entry& entry : m_entries) {
            // A text equal to the fetched one needs no write. An object that was set without being
            // read has an empty `fetched`, so its text does go out. Recording is tested again
            // because it may have begun since the set.
            if (!entry.modified.empty() && entry.modified != entry.fetched && !IsRecording())
                WriteToHost(entry.object, entry.modified, entry.keepIds);
        }
    }

private:
    struct Entry {
        void* object = nullptr;
        std::optional<StateDetail> detail;
        std::string fetched;
        std::string modified;
        bool keepIds = false;
    };

    Entry& EntryOf(void* object)
    {
        if (!m_indices.contains(object)) {
            m_entries.push_back({.object = object});
            m_indices[object] = m_entries.size() - 1;
        }
        // The reference holds only until another object is added, as the vector may then move its
        // entries. The map keeps indices rather than pointers for the same reason.
        return m_entries[m_indices[object]];
    }

    /// In the order of first use, which is the order of writing.
    std::vector<Entry> m_entries;
    std::unordered_map<void*, std::size_t> m_indices;
};

std::optional<ChunkCache> g_ChunkCache;

} // namespace

std::string GetObjectChunk(ChunkObject object, StateDetail detail)
{
    if (!object.Handle())
        return {};
    if (g_ChunkCache)
        return g_ChunkCache->Get(object.Handle(), detail);
    return FetchFromHost(object.Handle(), detail);
}

bool SetObjectChunk(ChunkObject object, std::string chunk)
{
    if (!object.Handle() || chunk.empty() || IsRecording())
        return false;
    const bool keepIds = g_KeepObjectIds != 0;
    if (!g_ChunkCache)
        return WriteToHost(object.Handle(), chunk, keepIds);
    // From here on, true means that the text is held; the host sees it at the flush.
    g_ChunkCache->Set(object.Handle(), std::move(chunk), keepIds);
    return true;
}

void BlankIdentityLines(std::string& chunk)
{
    // Braces are rare, and absent from plug-in states, so they are the quickest thing to look for.
    constexpr std::string_view kLineEnd = "}\n";
    // Blanks go over the line in place, so the length stays the same and `brace` remains a valid
    // point to search on from. "FXID {1A}" turns into 9 blanks and keeps its newline.
    for (std::size_t brace = chunk.find(kLineEnd); brace != std::string::npos;
         brace = chunk.find(kLineEnd, brace + 1)) {
        const std::size_t newline = chunk.rfind('\n', brace);
        const std::size_t start = newline == std::string::npos ? 0 : newline + 1;
        const auto line = std::string_view{chunk}.substr(start, brace + 1 - start);
        if (Contains(line, "ID {") && !TrimText(line).starts_with('|'))
            std::fill_n(chunk.data() + start, line.size(), ' ');
    }
}

KeepObjectIds::KeepObjectIds()
{
    ++g_KeepObjectIds;
}

KeepObjectIds::~KeepObjectIds()
{
    --g_KeepObjectIds;
}

UseChunkCache::UseChunkCache() : m_outermost{!g_ChunkCache}
{
    if (m_outermost)
        g_ChunkCache.emplace();
}

UseChunkCache::~UseChunkCache()
{
    // A write may call back into the extension, which must then find no cache.
    if (m_outermost)
        std::exchange(g_ChunkCache, std::nullopt)->Flush();
}

} // namespace orvik
