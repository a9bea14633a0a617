/*
 * Finds and changes single lines of a chunk held in a string, by a plain scan from its start. The
 * lookups by keyword share `FindLine`, which takes the first match at any depth, so a line in a
 * nested block can win over a later one outside it. The edits change the caller's string in place,
 * and offsets taken before them no longer hold.
 */
#include "core/chunks/chunk_text.h"

#include "base/text.h"
#include "core/chunks/chunk_walker.h"
#include "platform/reaper/interfaces.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace orvik {
namespace {

constexpr auto kNotFound = std::string_view::npos;

std::optional<ChunkSpan> FindLine(std::string_view chunk, std::string_view keyword)
{
    LineTokens tokens;
    std::size_t offset = 0;
    while (const auto line = GetNextChunkLine(chunk, offset)) {
        if (tokens.Parse(*line) && tokens.Count() > 0 && tokens[0] == keyword) {
            const auto position = static_cast<std::size_t>(line->data() - chunk.data());
            // `offset` is already past the newline, so the span covers the whole line, but not the
            // empty lines skipped before it.
            return ChunkSpan{position, offset - position};
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string_view> GetNextChunkLine(std::string_view text, std::size_t& offset,
                                                 bool keepNewline)
{
    // In "\n\nA\nB" from offset 0, the line is "A" at 2 and the offset becomes 4. The caps keep
    // the offset within the text when no newline is left.
    offset = std::min(text.find_first_not_of('\n', offset), text.size());
    if (offset == text.size())
        return std::nullopt;

    const std::size_t start = offset;
    const std::size_t end = std::min(text.find('\n', start), text.size());
    offset = std::min(end + 1, text.size());
    return text.substr(start, (keepNewline ? offset : end) - start);
}

std::string GetChunkLineToken(std::string_view chunk, std::string_view keyword, int tokenIndex)
{
    std::string_view line = FindLine(chunk, keyword).value_or(ChunkSpan{}).In(chunk);
    // The token is copied into the string before the temporary `LineTokens` goes away.
    return std::string{LineTokens{TakeLine(line)}[tokenIndex]};
}

bool ChunkHasLine(std::string_view chunk, std::string_view keyword)
{
    return FindLine(chunk, keyword).has_value();
}

void ReplaceChunkLineByKey(std::string& chunk, std::string_view key, std::string_view lines)
{
    if (const auto line = FindLine(chunk, key))
        chunk.replace(line->position, line->length, lines);
}

void SetChunkLineByKey(std::string& chunk, std::string_view key, std::string_view value,
                       std::string_view anchor)
{
    // The value is written without quoting, so one with blanks must come quoted to count as one
    // token.
    const std::string newLine = fmt::format("{} {}\n", key, value);
    if (const auto line = FindLine(chunk, key)) {
        chunk.replace(line->position, line->length, newLine);
    } else if (const auto after = anchor.empty() ? std::nullopt : FindLine(chunk, anchor)) {
        // The anchor is written back as a whole line. If it ended the text without a newline, the
        // new line would otherwise run on from it.
        chunk.replace(after->position, after->length, AsWholeLines(after->In(chunk)) + newLine);
    }
}

void InsertBeforeBlockEnd(std::string& block, std::string_view lines)
{
    // Without the added newline, the closing mark would end up on the last inserted line and no
    // longer close the block.
    if (const std::size_t closing = block.rfind('>'); closing != kNotFound)
        block.insert(closing, AsWholeLines(lines));
}

std::string AsWholeLines(std::string_view lines)
{
    std::string whole{lines};
    if (!whole.empty() && !whole.ends_with('\n'))
        whole += '\n';
    return whole;
}

std::optional<std::string_view> BlockBody(std::string_view block)
{
    block = TrimText(block);
    const std::size_t first = block.find('\n');
    const std::size_t last = block.rfind('\n');
    // The test for a missing newline has to come first, since `substr` throws on `kNotFound`. For
    // "<A\nB\n>" the body is "B\n", and for "<A\n>" it is empty.
    if (first == kNotFound || TrimText(block.substr(last)) != ">")
        return std::nullopt;
    return block.substr(first + 1, last - first);
}

std::optional<std::string> ReadChunkBlockFromContext(std::string_view prefix,
                                                     std::string_view firstLine,
                                                     ProjectStateContext& context)
{
    if (!firstLine.starts_with(prefix))
        return std::nullopt;

    std::string block = fmt::format("{}\n", firstLine);
    std::array<char, 4096> line{};
    // `firstLine` counts as the first open block. The loop ends when the count returns to zero or
    // the context has no more lines, which leaves a partial block.
    for (int open = 1; open > 0 && context.GetLine(line.data(), line.size()) == 0;) {
        block.append(line.data()) += '\n';
        if (line.front() == '<')
            ++open;
        else if (line.front() == '>')
            --open;
    }
    return block;
}

} // namespace orvik
