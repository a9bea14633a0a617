#pragma once

#include "core/chunks/patcher.h"

#include <optional>
#include <string>
#include <string_view>

namespace orvik {

/// Edits the takes of an item. The host writes no TAKE line for the first take, so this patcher
/// adds one while it holds the chunk: every take is then a TAKE line and what follows it, and can
/// be moved like any other. Takes are numbered as the host numbers them.
class TakeParserPatcher : public ChunkParserPatcher {
public:
    using ChunkParserPatcher::ChunkParserPatcher;
    ~TakeParserPatcher() override;

    const std::string& GetChunk() override;
    bool Commit(bool force = false) override;

    /// An item without takes shows one empty take.
    int CountTakesInChunk();

    std::optional<ChunkSpan> GetTakeChunkPos(int take);
    std::optional<std::string> GetTakeChunk(int take);

    /// True for an empty take lane and for a take with an empty source.
    bool IsEmptyTake(int take);

    /// Returns the text that was removed.
    std::optional<std::string> RemoveTake(int take);

    /// `span` is what `GetTakeChunkPos` gave. An empty one takes no text.
    bool ReplaceTake(ChunkSpan span, std::string_view text);

    /// Inserts before that take, or at `position` if the caller knows where the take starts; an
    /// index past the last take appends. Both return the position just past the new text.
    std::optional<std::size_t> InsertTake(int take, std::string_view text,
                                          std::optional<std::size_t> position = {});
    std::optional<std::size_t> AddLastTake(std::string_view text);

private:
    std::optional<std::size_t> InsertAt(std::size_t position, std::string_view text);
};

} // namespace orvik
