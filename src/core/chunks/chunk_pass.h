#pragma once

#include "core/chunks/chunk_walker.h"

#include <optional>
#include <string>
#include <string_view>

namespace orvik {

/// A walk that may edit the lines it meets, each at most once. The walked text stays as it is;
/// everything that no edit touched reaches the result byte for byte.
class ChunkPass : public ChunkWalker {
public:
    explicit ChunkPass(std::string_view chunk, ProcessFlags flags = {})
        : ChunkWalker{chunk, flags}, m_source{chunk}
    {}

    /// `lines` brings its own newlines. Empty, it deletes.
    void ReplaceLine(std::string_view lines);
    void InsertAfterLine(std::string_view lines);

    /// From an opening line, replaces the whole block and moves to its closing line. A block that
    /// is never closed would take the rest of the chunk with it, so it voids the whole pass.
    void ReplaceBlock(std::string_view lines);

    /// Sets one token of the line, quoted if need be, and leaves the rest of the line as it is.
    /// False when the line has no such token or it has that value already.
    bool WriteTokenLine(int tokenIndex, std::string_view value);

    /// Ends the walk after this line.
    void Stop() { m_stopped = true; }
    bool IsStopped() const { return m_stopped; }

    /// Skipped runs and lines without tokens are not counted when they go with their block.
    int ChangedLines() const { return m_changedLines; }

    /// The edited chunk, or nothing when no line changed.
    std::optional<std::string> Finish() &&;

private:
    void Splice(ChunkSpan span, std::string_view text, int changedLines);

    std::string_view m_source;
    std::string m_result;
    std::size_t m_copiedTo = 0;
    int m_changedLines = 0;
    bool m_stopped = false;
};

/// Reads a token that holds nothing but digits and a decimal point or comma.
std::optional<double> ParseUnsignedToken(std::string_view token);

/// A number as a word of chunk text, in as few digits as read back as it, or with so many decimals.
/// Nothing for a number too long, or too strange, for the host to read back: no chunk is given
/// "nan" or "inf".
std::optional<std::string> FormatNumberToken(double value);
std::optional<std::string> FormatNumberToken(double value, int decimals);

} // namespace orvik
