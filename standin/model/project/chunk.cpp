/*
 * Turns project text into a tree of lines and blocks and back, and offers lookups and edits on the
 * lines of one block. Parsing keeps a stack of the blocks still open, and writing recurses through
 * the children and adds the closing ">" lines that the tree itself doesn't store.
 */
#include "model/project/chunk.h"

#include "model/project/tokens.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace standin {
namespace {

// Bounds the recursion of whatever walks a parsed tree, such as Write.
constexpr std::size_t kMaxDepth = 200;

std::string_view WithoutMargins(std::string_view line)
{
    if (line.ends_with('\r'))
        line.remove_suffix(1);
    // On a line of blanks the search gives npos, so the minimum cuts the whole line away.
    line.remove_prefix(std::min(line.find_first_not_of(" \t"), line.size()));
    return line;
}

void Write(const Chunk& chunk, std::size_t indent, std::size_t step, std::string& text)
{
    text.append(indent, ' ').append(chunk.line).push_back('\n');
    if (!chunk.IsBlock())
        return;
    for (const Chunk& child : chunk.children)
        Write(child, indent + step, step, text);
    text.append(indent, ' ').append(">\n");
}

} // namespace

std::string_view Chunk::Keyword() const
{
    return std::string_view{line}.substr(0, line.find_first_of(" \t"));
}

std::optional<Chunk> ParseChunk(std::string_view text)
{
    Chunk root;
    // The pointers stay valid because lines are added only to the innermost open block, and none
    // of the pointers on the stack points into that block's children.
    std::vector<Chunk*> open;
    for (const std::string_view rawLine : Split(text, '\n')) {
        const std::string_view line = WithoutMargins(rawLine);
        if (line.empty())
            continue;
        if (open.empty()) {
            if (!line.starts_with('<'))
                return std::nullopt;
            root.line = line;
            open.push_back(&root);
        } else if (line.starts_with('>')) {
            // Text after the root's closing line is ignored.
            open.pop_back();
            if (open.empty())
                break;
        } else if (Chunk& child = open.back()->children.emplace_back(std::string{line});
                   child.IsBlock()) {
            if (open.size() == kMaxDepth)
                return std::nullopt;
            open.push_back(&child);
        }
    }
    // Reached with an empty root when the text held nothing but blank lines.
    if (!root.IsBlock())
        return std::nullopt;
    return root;
}

std::string ChunkText(const Chunk& chunk)
{
    std::string text;
    Write(chunk, 0, 0, text);
    return text;
}

std::string IndentedText(const Chunk& chunk)
{
    std::string text;
    Write(chunk, 0, 2, text);
    return text;
}

const Chunk* FindLine(const Lines& lines, std::string_view keyword)
{
    const auto found = std::ranges::find(lines, keyword, &Chunk::Keyword);
    return found != lines.end() ? &*found : nullptr;
}

Chunk* FindLine(Lines& lines, std::string_view keyword)
{
    return const_cast<Chunk*>(FindLine(std::as_const(lines), keyword));
}

void SetLine(Lines& lines, std::string line)
{
    Chunk chunk{std::move(line)};
    // The new line replaces the old one whole, so a block found under that keyword loses its
    // children. The lookup comes before the move because the keyword is a view into the new line.
    if (Chunk* old = FindLine(lines, chunk.Keyword()))
        *old = std::move(chunk);
    else
        lines.push_back(std::move(chunk));
}

void RemoveLines(Lines& lines, std::string_view keyword)
{
    std::erase_if(lines, [&](const Chunk& chunk) { return chunk.Keyword() == keyword; });
}

void Append(Lines& lines, Lines more)
{
    std::ranges::move(more, std::back_inserter(lines));
}

} // namespace standin
