/*
 * Walks a chunk by moving `m_span` from one line to the next and keeping the names of the open
 * blocks on a stack. `Next` first asks `FindRunEnd` whether bulky data starts here, and if so
 * passes it as one step. Otherwise `EnterLine` updates the stack. A search that finds no end
 * leaves a note in `m_flags` or `m_midiSearchedTo`, so that damaged text isn't scanned again from
 * each line.
 */
#include "core/chunks/chunk_walker.h"

#include "base/text.h"

#include <algorithm>

namespace orvik {
namespace {

constexpr auto kNotFound = std::string_view::npos;

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

std::string_view Unindented(std::string_view line)
{
    while (!line.empty() && IsBlank(line.front()))
        line.remove_prefix(1);
    return line;
}

/// The line that starts at `position`, without its newline.
std::optional<std::string_view> LineAt(std::string_view text, std::size_t position)
{
    const std::size_t newline = text.find('\n', position);
    // Since a line must have its newline, a span is at least one byte long and `Text` can take one
    // off.
    if (newline == kNotFound)
        return std::nullopt;
    return std::string_view{text.data() + position, newline - position};
}

bool IsBase64Character(char c)
{
    return IsDigit(c) || (ToLower(c) >= 'a' && ToLower(c) <= 'z') || c == '+' || c == '/' ||
           c == '=';
}

/// A name may end in "==" too, but it follows a keyword and a blank.
bool StartsBase64Run(std::string_view line)
{
    // Looks at the whole line, so a blank anywhere rules it out. The least size keeps a bare "=="
    // from starting a run.
    return line.size() > 2 && line.ends_with("==") && std::ranges::all_of(line, IsBase64Character);
}

bool IsMidiEvent(std::string_view line)
{
    if (line.size() <= 2 || ToUpper(line.front()) != 'E')
        return false;
    // "E 0", "e 0" and "Em 0" pass, but "EN 0" doesn't.
    return line[1] == ' ' || (line.size() > 3 && ToLower(line[1]) == 'm' && line[2] == ' ');
}

bool OpensFrozenState(std::string_view line)
{
    constexpr std::string_view kOpening = "<FREEZE ";
    return line.size() > kOpening.size() && line.starts_with(kOpening);
}

} // namespace

bool ChunkWalker::Next()
{
    const std::size_t position = m_span.End();
    const auto line = LineAt(m_chunk, position);
    if (!line)
        return false;

    m_span = {position, line->size() + 1};
    m_unindented = Unindented(*line);
    m_tokenized = false;
    // A run leaves the stack of blocks alone. That is sound because it stops before a bracket that
    // would change the depth, or holds only blocks that are closed within it.
    if (const auto runEnd = FindRunEnd()) {
        m_kind = LineKind::SkippedRun;
        m_span.length = *runEnd - position;
        // Emptied so that `Is` is false and `Tokens` finds nothing to split.
        m_unindented = {};
    } else {
        EnterLine();
    }
    return true;
}

void ChunkWalker::EnterLine()
{
    if (m_unindented.starts_with('<')) {
        m_kind = LineKind::Opening;
        // The name is a view into the chunk, up to the first blank or the end of the line: "<VST
        // x" gives "VST".
        m_parents.emplace_back(m_unindented.begin() + 1,
                               std::ranges::find_if(m_unindented, IsBlank));
    } else if (m_unindented.starts_with('>')) {
        m_kind = LineKind::Closing;
        // Has to be read before the pop. A stray ">" with no open block gives an empty name and
        // leaves the depth at zero.
        m_closedBlock = Parent();
        if (!m_parents.empty())
            m_parents.pop_back();
    } else {
        m_kind = LineKind::Plain;
    }
}

std::optional<ChunkSpan> ChunkWalker::PassBlock()
{
    const std::size_t start = m_span.position;
    const int depth = Depth();
    // If the block is never closed, this uses up the rest of the chunk, and the caller's walk is
    // over too.
    while (Next()) {
        if (Depth() < depth)
            return ChunkSpan{start, m_span.End() - start};
    }
    return std::nullopt;
}

const LineTokens& ChunkWalker::Tokens() const
{
    // The split is kept until `Next` moves on, so repeated questions about a line cost one parse.
    if (!m_tokenized) {
        m_tokens.Parse(m_unindented);
        m_tokenized = true;
    }
    return m_tokens;
}

bool ChunkWalker::Is(std::string_view keyword) const
{
    if (keyword.empty() || m_unindented.empty())
        return false;
    const char first = m_unindented.front();
    const bool quoted = first == '"' || first == '\'' || first == '`';
    // A cheap test before the line is split. A quoted keyword can't be judged by its first
    // characters, and "NAMES" passes for "NAME" until the full token is compared.
    const bool mayMatch = quoted || (first == keyword.front() && m_unindented.starts_with(keyword));
    return mayMatch && Tokens()[0] == keyword;
}

std::string_view ChunkWalker::Parent(std::size_t levelsUp) const
{
    return levelsUp < m_parents.size() ? m_parents[m_parents.size() - 1 - levelsUp] : "";
}

std::optional<std::size_t> ChunkWalker::FindRunEnd()
{
    if (!m_flags.processBase64 && StartsBase64Run(m_unindented))
        return FindBase64End();
    if (!m_flags.processInProjectMIDI && IsMidiEvent(m_unindented) && Parent() == "SOURCE")
        return FindMidiEnd();
    // The line isn't entered yet, so a depth of 1 means directly inside the outermost block.
    // `Text` keeps the indent, to agree with `FindChunkBlockEnd`, which counts only first-column
    // marks.
    if (!m_flags.processFreeze && Depth() == 1 && OpensFrozenState(Text()))
        return FindFreezeEnd();
    return std::nullopt;
}

std::optional<std::size_t> ChunkWalker::FindBase64End()
{
    std::size_t position = m_span.End();
    while (const auto line = LineAt(m_chunk, position)) {
        const std::string_view text = Unindented(*line);
        // Any bracket ends the run and is left for the next step, so blocks still open and close.
        if (text.starts_with('>') || text.starts_with('<'))
            return position;
        position += line->size() + 1;
    }
    // No later run can have an end either.
    m_flags.processBase64 = true;
    return std::nullopt;
}

// The source's GUID follows its events. One beyond the source belongs to something else.
std::optional<std::size_t> ChunkWalker::FindMidiEnd()
{
    // In a source of 1000 events without a GUID, the first search reads to the source's end and
    // the other 999 return here. Without this the time would grow with the square of the events.
    if (m_span.position < m_midiSearchedTo)
        return std::nullopt;

    std::size_t position = m_span.End();
    int nesting = 0;
    while (const auto line = LineAt(m_chunk, position)) {
        const std::string_view text = Unindented(*line);
        if (text.starts_with('<'))
            ++nesting;
        else if (text.starts_with('>') && --nesting < 0)
            break;
        else if (nesting == 0 && text.starts_with("GUID {"))
            return position;
        position += line->size() + 1;
    }
    m_midiSearchedTo = position;
    return std::nullopt;
}

std::optional<std::size_t> ChunkWalker::FindFreezeEnd()
{
    std::optional<std::size_t> runEnd;
    // Frozen blocks that follow each other directly become one run. If a later one isn't closed,
    // the run ends before it and the search is turned off for the rest of the walk.
    for (std::size_t position = m_span.position;
         OpensFrozenState(LineAt(m_chunk, position).value_or(""));) {
        const auto blockEnd = FindChunkBlockEnd(m_chunk, position);
        if (!blockEnd) {
            m_flags.processFreeze = true;
            break;
        }
        runEnd = position = *blockEnd;
    }
    return runEnd;
}

std::optional<std::size_t> FindChunkBlockEnd(std::string_view text, std::size_t start)
{
    if (start >= text.size())
        return std::nullopt;

    constexpr std::string_view kClosing = "\n>\n";
    int open = 1;
    // Steps by one newline at a time, because the newline that ends one ">" also begins the next
    // match. "<A\n<B\n>\n>\n" from 0 goes to two open blocks, then one, then none at newline 7,
    // and gives 10.
    for (std::size_t newline = text.find('\n', start + 1); newline != kNotFound;
         newline = text.find('\n', newline + 1)) {
        const std::string_view rest = text.substr(newline);
        if (rest.starts_with("\n<"))
            ++open;
        else if (rest.starts_with(kClosing) && --open == 0)
            return newline + kClosing.size();
    }
    return std::nullopt;
}

} // namespace orvik
