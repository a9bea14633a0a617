/*
 * Builds an edited copy of a chunk while the walk goes on. Edits go through `Splice`, which copies
 * the untouched text since the last edit, adds the new text and moves `m_copiedTo` past what was
 * replaced. `Finish` adds the tail, so edits have to come in the order of the text.
 */
#include "core/chunks/chunk_pass.h"

#include "base/numbers.h"
#include "base/parse.h"
#include "base/text.h"

#include <fmt/format.h>

#include <cmath>

namespace orvik {
namespace {

/// Spares most edits a second allocation the size of the chunk.
constexpr std::size_t kRoomForEdits = 4096;
constexpr std::size_t kLongestNumber = 63;

std::optional<std::string> AsToken(double value, std::string text)
{
    if (!std::isfinite(value) || text.size() > kLongestNumber)
        return std::nullopt;
    return text;
}

} // namespace

void ChunkPass::ReplaceLine(std::string_view lines)
{
    Splice(Span(), lines, 1);
}

void ChunkPass::InsertAfterLine(std::string_view lines)
{
    Splice({Span().End(), 0}, lines, 1);
}

void ChunkPass::ReplaceBlock(std::string_view lines)
{
    const std::size_t start = Span().position;
    const int depth = Depth();
    int droppedLines = 1;
    while (Next()) {
        droppedLines += HasTokens() ? 1 : 0;
        // An opening line already counts its own block, so the first smaller depth belongs to that
        // block's closing line, however much is nested inside.
        if (Depth() < depth) {
            Splice({start, Span().End() - start}, lines, droppedLines);
            return;
        }
    }
    // With a count of zero `Finish` returns nothing, even if earlier edits are already in
    // `m_result`.
    m_changedLines = 0;
    Stop();
}

bool ChunkPass::WriteTokenLine(int tokenIndex, std::string_view value)
{
    const LineTokens& tokens = Tokens();
    if (!IsIndexInRange(tokenIndex, tokens.Count()) || tokens[tokenIndex] == value)
        return false;

    const std::string_view old = tokens.Raw(tokenIndex);
    // The subtraction gives an offset only because the raw token is a view into the walked text.
    const auto position = static_cast<std::size_t>(old.data() - m_source.data());
    Splice({position, old.size()}, QuoteToken(value), 1);
    return true;
}

std::optional<std::string> ChunkPass::Finish() &&
{
    if (m_changedLines == 0)
        return std::nullopt;
    m_result += m_source.substr(m_copiedTo);
    return std::move(m_result);
}

void ChunkPass::Splice(ChunkSpan span, std::string_view text, int changedLines)
{
    // After `ReplaceLine` on bytes 10 to 15, `m_copiedTo` is 16. A second replacement at 10 is
    // dropped, while an insertion at 16 still goes in.
    if (span.position < m_copiedTo)
        return;
    if (m_changedLines == 0)
        m_result.reserve(m_source.size() + text.size() + kRoomForEdits);
    m_result += m_source.substr(m_copiedTo, span.position - m_copiedTo);
    m_result += text;
    m_copiedTo = span.End();
    m_changedLines += changedLines;
}

std::optional<double> ParseUnsignedToken(std::string_view token)
{
    // A sign or an exponent rules the token out, so "-1.5" gives nothing. "1,5" is parsed as
    // "1.5".
    if (token.find_first_not_of("0123456789.,") != std::string_view::npos)
        return std::nullopt;
    return ParseLeadingDouble(ReplaceAll(token, ",", "."));
}

std::optional<std::string> FormatNumberToken(double value)
{
    return AsToken(value, fmt::to_string(value));
}

std::optional<std::string> FormatNumberToken(double value, int decimals)
{
    return AsToken(value, fmt::format("{:.{}f}", value, decimals));
}

} // namespace orvik
