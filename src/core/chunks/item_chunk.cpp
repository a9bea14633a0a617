/*
 * Reads or changes single words of an item's chunk by plain text search over its lines; the chunk
 * walker serves only to find where the active take begins. Reading stops at the first line that
 * holds the keyword, while marking rebuilds the whole chunk line by line and sets it on the same
 * item.
 */
#include "core/chunks/item_chunk.h"

#include "base/parse.h"
#include "base/text.h"
#include "core/chunks/chunk_walker.h"
#include "core/chunks/object_state.h"
#include "core/console.h"
#include "platform/reaper/properties.h"

#include <cstdio>
#include <vector>

namespace orvik {
namespace {

std::vector<std::string_view> SplitWords(std::string_view line)
{
    std::vector<std::string_view> words;
    // Trimming before each round puts the next word at offset 0, so cutting off its length leaves
    // the remainder. The last word has no white space after it, and `substr` then takes all that
    // is left.
    for (line = TrimText(line); !line.empty(); line = TrimText(line.substr(words.back().size())))
        words.push_back(line.substr(0, line.find_first_of(" \t\r\f\v")));
    return words;
}

std::string_view WordAt(std::string_view line, int index)
{
    const std::vector<std::string_view> words = SplitWords(line);
    return IsIndexInRange(index, std::ssize(words)) ? words[index] : "";
}

std::string WithNumberMarked(std::string_view line, int wordIndex)
{
    const std::string_view word = WordAt(line, wordIndex);
    // An index out of range gives an empty word that does not lie inside `line`, so the joining of
    // their iterators below relies on this test. With index 1, "VOL 0.5 0" becomes "VOL 1 0".
    if (!ParseLeadingDouble(word))
        return std::string{line};
    return std::string{line.begin(), word.begin()} + '1' + std::string{word.end(), line.end()};
}

void PrintLine(std::string_view line)
{
    std::puts(std::string{line}.c_str());
}

} // namespace

std::string GetItemStateChunkText(MediaItem* item, bool asForUndo)
{
    return ReadStateChunk(item, asForUndo).value_or("");
}

std::string GetActiveTakeChunkText(MediaItem* item)
{
    const bool firstIsActive = GetInt(item, "I_CURTAKE") == 0;
    const std::string chunk = GetItemStateChunkText(item);
    for (ChunkWalker line{chunk}; line.Next();) {
        // No "TAKE" line precedes the first take, so the "IID" line marks its start instead.
        const bool precedesTake =
            firstIsActive ? line.Is("IID") : line.Is("TAKE") && line.Tokens()[1] == "SEL";
        if (precedesTake && line.Depth() == 1) {
            std::string_view rest = std::string_view{chunk}.substr(line.Span().End());
            return std::string{TakeField(rest, '>')};
        }
    }
    return {};
}

double GetActiveTakeTokenValue(MediaItem* item, std::string_view keyword, int wordIndex)
{
    for (const std::string& line : SplitText(GetActiveTakeChunkText(item), '\n')) {
        if (!Contains(line, keyword))
            continue;
        for (const std::string_view word : SplitWords(line))
            PrintLine(word);
        return ParseDoubleText(WordAt(line, wordIndex));
    }
    return 0.0;
}

void MarkItemChunkToken(MediaItem* item, std::string_view keyword, int wordIndex)
{
    std::string marked;
    for (const std::string& line : SplitText(GetItemStateChunkText(item), '\n')) {
        PrintLine(line);
        marked += Contains(line, keyword) ? WithNumberMarked(line, wordIndex) : line;
        marked += '\n';
    }

    // The text returns to the item it came from, so its GUIDs must survive; outside this scope
    // `SetObjectChunk` would have them blanked.
    const KeepObjectIds keepIds;
    SetObjectChunk(item, marked);
    PrintToConsole(marked);
}

} // namespace orvik
