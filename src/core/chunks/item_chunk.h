#pragma once

#include "platform/reaper/types.h"

#include <string>
#include <string_view>

// Quick looks into an item's chunk. Here a line "holds" a keyword when the text is anywhere in it,
// and its words are separated by white space, quoted or not.

namespace orvik {

/// Empty when the host refuses.
std::string GetItemStateChunkText(MediaItem* item, bool asForUndo = false);

/// The active take's lines up to the first ">", which is as a rule the end of its source.
std::string GetActiveTakeChunkText(MediaItem* item);

/// A word of the active take's first line that holds the keyword, as a number; 0 when it is none.
/// The line's words are listed on the standard output.
double GetActiveTakeTokenValue(MediaItem* item, std::string_view keyword, int wordIndex);

/// Sets that word to 1 on every line that holds the keyword and has a number there. The old chunk
/// is listed on the standard output and the new one on the console.
void MarkItemChunkToken(MediaItem* item, std::string_view keyword, int wordIndex);

} // namespace orvik
