#pragma once

#include "base/line_tokenizer.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

// A state chunk is the host's text form of a track, an item or an envelope. A line that begins
// with "<" opens a named block and one that begins with ">" closes it. What follows the last
// newline is not a line.

namespace orvik {

/// Whole lines of a chunk, in bytes. Good until the chunk is edited.
struct ChunkSpan {
    std::size_t position = 0;
    std::size_t length = 0;

    std::size_t End() const { return position + length; }
    std::string_view In(std::string_view chunk) const { return chunk.substr(position, length); }
};

/// The bulky parts of a chunk that a walk is to read line by line instead of skipping them.
struct ProcessFlags {
    bool processBase64 = false;
    bool processInProjectMIDI = false;
    bool processFreeze = false;
};

enum class LineKind { Opening, Closing, Plain, SkippedRun };

/// Reads a chunk once, front to back, and knows where in the block tree it stands. It takes any
/// text, however damaged, in linear time. The text must outlive it.
class ChunkWalker {
public:
    explicit ChunkWalker(std::string_view chunk, ProcessFlags flags = {})
        : m_chunk{chunk}, m_flags{flags}
    {}

    /// Moves to the next line or skipped run. False at the end.
    bool Next();

    /// From an opening line, moves to the line that closes its block and returns the whole block.
    /// Nothing when the block is never closed.
    std::optional<ChunkSpan> PassBlock();

    LineKind Kind() const { return m_kind; }

    /// Includes the newline, which `Text` leaves out.
    ChunkSpan Span() const { return m_span; }
    std::string_view Text() const { return {m_chunk.data() + m_span.position, m_span.length - 1}; }

    /// None for a skipped run, a comment or a line with an unmatched quote. Lines are split only
    /// on demand, so ask `Is` first.
    const LineTokens& Tokens() const;
    bool HasTokens() const { return !Tokens()[0].empty(); }

    /// Whether the first token is `keyword`, such as "NAME" or "<FXCHAIN".
    bool Is(std::string_view keyword) const;

    /// The open blocks, outermost first and without their "<". An opening line is already inside
    /// its block, and a closing line is already outside.
    std::span<const std::string_view> Parents() const { return m_parents; }
    int Depth() const { return static_cast<int>(m_parents.size()); }

    /// The innermost open block, or one further out. Empty when there is none.
    std::string_view Parent(std::size_t levelsUp = 0) const;

    /// On a closing line, the name of the block that it closes.
    std::string_view ClosedBlock() const { return m_closedBlock; }

private:
    void EnterLine();
    std::optional<std::size_t> FindRunEnd();
    std::optional<std::size_t> FindBase64End();
    std::optional<std::size_t> FindMidiEnd();
    std::optional<std::size_t> FindFreezeEnd();

    std::string_view m_chunk;
    ProcessFlags m_flags;
    ChunkSpan m_span;
    LineKind m_kind = LineKind::Plain;
    std::string_view m_unindented;
    std::vector<std::string_view> m_parents;
    std::string_view m_closedBlock;

    /// Where the last fruitless search for the end of MIDI events gave up.
    std::size_t m_midiSearchedTo = 0;

    mutable LineTokens m_tokens;
    mutable bool m_tokenized = false;
};

/// The offset just past the ">" line that closes the block open at `start`. Only marks in the
/// first column count.
std::optional<std::size_t> FindChunkBlockEnd(std::string_view text, std::size_t start);

} // namespace orvik
