#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace standin {

/// A line of project text, without indentation. One that begins with "<" opens a block and holds
/// the lines up to the matching ">".
struct Chunk {
    Chunk() = default;
    explicit Chunk(std::string text, std::vector<Chunk> inner = {})
        : line(std::move(text)), children(std::move(inner))
    {}

    [[nodiscard]] bool IsBlock() const { return line.starts_with('<'); }
    /// The first token: "VOLPAN", or "<ITEM" for a block.
    [[nodiscard]] std::string_view Keyword() const;

    std::string line;
    std::vector<Chunk> children;
};

using Lines = std::vector<Chunk>;

/// The first block in `text`. Blank lines are dropped and blocks left open are closed; nothing
/// comes of a text that does not begin with a block or is nested absurdly deep.
[[nodiscard]] std::optional<Chunk> ParseChunk(std::string_view text);

/// The text as the host hands it to an extension: not indented, each line ended by "\n".
[[nodiscard]] std::string ChunkText(const Chunk& chunk);
/// The text as it stands in a project file.
[[nodiscard]] std::string IndentedText(const Chunk& chunk);

/// The first of `lines` with that keyword, or null.
[[nodiscard]] const Chunk* FindLine(const Lines& lines, std::string_view keyword);
[[nodiscard]] Chunk* FindLine(Lines& lines, std::string_view keyword);
/// Replaces the first line that has the keyword of `line`, or appends it.
void SetLine(Lines& lines, std::string line);
void RemoveLines(Lines& lines, std::string_view keyword);
void Append(Lines& lines, Lines more);

} // namespace standin
