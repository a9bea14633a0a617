#pragma once

#include "platform/reaper/types.h"

#include <optional>
#include <string>
#include <string_view>

// Small readings and edits of chunk text that take no notice of the block tree.

namespace orvik {

/// The next line that is not empty, from `offset`, which moves past it. The last line needs no
/// newline.
std::optional<std::string_view> GetNextChunkLine(std::string_view text, std::size_t& offset,
                                                 bool keepNewline = false);

/// Of the first line with that keyword. Empty when there is no such line or token.
std::string GetChunkLineToken(std::string_view chunk, std::string_view keyword, int tokenIndex);
bool ChunkHasLine(std::string_view chunk, std::string_view keyword);

/// Replaces the first line with that keyword. `lines` brings its own newlines.
void ReplaceChunkLineByKey(std::string& chunk, std::string_view key, std::string_view lines);

/// Makes the first line with that keyword read "key value". Without one, the line is added after
/// the first line whose keyword is `anchor`, if there is one.
void SetChunkLineByKey(std::string& chunk, std::string_view key, std::string_view value,
                       std::string_view anchor);

/// Inserts before the last ">", if there is one.
void InsertBeforeBlockEnd(std::string& block, std::string_view lines);

/// Adds a newline to a text that has lines but does not end in one.
std::string AsWholeLines(std::string_view lines);

/// The lines between a block's first line and its closing one. Nothing when it does not end in one.
std::optional<std::string_view> BlockBody(std::string_view block);

/// Reads the rest of the block that `firstLine` opens from a project being loaded, or as much of it
/// as there is. Nothing, and nothing is read, unless that line begins with `prefix`.
std::optional<std::string> ReadChunkBlockFromContext(std::string_view prefix,
                                                     std::string_view firstLine,
                                                     ProjectStateContext& context);

} // namespace orvik
