/*
 * Reads and edits a chunk in walks over its lines, the text coming either from a host object or
 * from an attached string. It is loaded when first needed and kept; edits change only this copy
 * until it is committed. Token and block methods choose their lines through a query and a common
 * visitor, whereas the `Notify` family hands lines to handlers that a subclass can override. Edits
 * made in a walk report the number of changed lines.
 */
#include "core/chunks/patcher.h"

#include "platform/reaper/boundary.h"

#include <utility>

namespace orvik {
namespace {

constexpr int kTokenDecimals = 14;

/// Counts the matches of a query along one walk, and ends the walk at its break keyword.
class MatchCounter {
public:
    explicit MatchCounter(const LineQuery& query) : m_query{query} {}

    /// The line's occurrence index, when it matches.
    std::optional<int> Match(ChunkPass& line) { return Count(line, m_query.Matches(line)); }
    // For filters, where parts of the query may be left out; `Match` needs depth, parent and
    // keyword.
    std::optional<int> Admit(ChunkPass& line) { return Count(line, m_query.Admits(line)); }

private:
    std::optional<int> Count(ChunkPass& line, bool matches)
    {
        // The first matching line gets index 0. A line that matches is never taken for the break,
        // and a query without a keyword has no break at all.
        if (matches)
            return m_count++;
        if (line.Is(m_query.breakKeyword) && !m_query.keyword.empty())
            line.Stop();
        return std::nullopt;
    }

    // Held by reference, so the query must outlive the counter, which is made for a single walk.
    const LineQuery& m_query;
    int m_count = 0;
};

// Without a value the line stays as it is, which is what lets callers leave out `valueExcept`. The
// closure holds only a view, so the text behind it must last through the walk.
auto TokenSetter(int tokenIndex, std::optional<std::string_view> value)
{
    return [=](ChunkPass& line) {
        if (value)
            line.WriteTokenLine(tokenIndex, *value);
    };
}

auto TokenToggler(int tokenIndex)
{
    return [=](ChunkPass& line) {
        // Any number other than 0 counts as on: 2 becomes 0, and 0 becomes 1.
        line.WriteTokenLine(tokenIndex, line.Tokens().Int(tokenIndex) == 0 ? "1" : "0");
    };
}

auto TokenScaler(int tokenIndex, double factor, double addend)
{
    return [=](ChunkPass& line) {
        // A token that is rejected here, or a result that cannot be formatted, leaves the line
        // untouched. Adding -1 to "3" computes 3 * 1.0 - 1 = 2, and doubling "0.5" computes 0.5 *
        // 2 + 0 = 1.
        const auto number = ParseUnsignedToken(line.Tokens()[tokenIndex]);
        if (!number)
            return;
        if (const auto text = FormatNumberToken(*number * factor + addend, kTokenDecimals))
            line.WriteTokenLine(tokenIndex, *text);
    };
}

} // namespace

ChunkParserPatcher::ChunkParserPatcher(ChunkObject object, PatcherOptions options)
    : m_object{object}, m_options{options}
{}

// The string must outlive the patcher, which reads it late and writes to it on commit. A patcher
// has either an object or an attached text, and the other methods tell the two apart by which one
// is set.
ChunkParserPatcher::ChunkParserPatcher(std::string& text, PatcherOptions options)
    : m_attachedText{&text}, m_options{options}
{}

ChunkParserPatcher::~ChunkParserPatcher()
{
    AutoCommit();
}

const std::string& ChunkParserPatcher::GetChunk()
{
    // An empty `m_chunk` means "not loaded", so the first use after a commit reads the source
    // again.
    if (m_chunk.empty())
        m_chunk = m_object ? GetObjectChunk(*m_object, m_options.detail) : *m_attachedText;
    return m_chunk;
}

bool ChunkParserPatcher::Commit(bool force)
{
    return HasChangesToWrite(force) && WriteObjectState(m_chunk);
}

// `chunk` is a separate copy, so when the host refuses, `m_chunk` and its change flag are kept and
// a later commit can try again.
bool ChunkParserPatcher::WriteObjectState(std::string chunk)
{
    if (m_attachedText)
        *m_attachedText = std::move(chunk);
    else if (!SetObjectChunk(*m_object, std::move(chunk)))
        return false;
    m_chunk.clear();
    m_changed = false;
    return true;
}

void ChunkParserPatcher::AutoCommit() noexcept
{
    // An edit that an exception cut short may be half made.
    const bool completed = std::uncaught_exceptions() == m_exceptionsAtStart;
    // The option is cleared first, so a second call does nothing. Comparing exception counts,
    // rather than testing for zero, lets a patcher that is created and finished during another
    // exception's unwinding still commit.
    if (std::exchange(m_options.autoCommit, false) && completed)
        Guarded("writing a state chunk", [this] { Commit(); });
}

std::optional<std::string> ChunkParserPatcher::GetToken(const LineQuery& query, int tokenIndex)
{
    std::optional<std::string> token;
    VisitOccurrence(query, [&](ChunkPass& line) {
        token = line.Tokens()[tokenIndex];
        line.Stop();
    });
    return token;
}

// An opening line gives the span of its whole block, any other line just its own. The span holds
// only until the chunk is next changed or committed.
std::optional<ChunkSpan> ChunkParserPatcher::FindSubChunk(const LineQuery& query)
{
    std::optional<ChunkSpan> span;
    VisitOccurrence(query, [&](ChunkPass& line) {
        span = line.Kind() == LineKind::Opening ? line.PassBlock() : line.Span();
        line.Stop();
    });
    return span;
}

std::optional<std::string> ChunkParserPatcher::GetSubChunk(const LineQuery& query)
{
    const auto span = FindSubChunk(query);
    return span ? std::optional{std::string{span->In(m_chunk)}} : std::nullopt;
}

std::optional<std::size_t> ChunkParserPatcher::GetSubChunkEnd(const LineQuery& query)
{
    const auto span = FindSubChunk(query);
    return span ? std::optional{span->End()} : std::nullopt;
}

int ChunkParserPatcher::CountLines(const LineQuery& query)
{
    int count = 0;
    const auto countLine = [&](ChunkPass&) { ++count; };
    // The same action serves the chosen line and the others, so the query's occurrence has no
    // influence on the count.
    VisitMatches(query, countLine, countLine);
    return count;
}

int ChunkParserPatcher::CountInputFx()
{
    // Every effect has one such line.
    return CountLines(
        {.depth = 2, .parent = "FXCHAIN_REC", .keyword = "WAK", .breakKeyword = "<ITEM"});
}

bool ChunkParserPatcher::CheckTokenOthers(const LineQuery& query, int tokenIndex,
                                          std::string_view value)
{
    // Stays true when there are no other matching lines; the first one that differs ends the walk.
    bool allEqual = true;
    const auto check = [&](ChunkPass& line) {
        allEqual = line.Tokens()[tokenIndex] == value;
        if (!allEqual)
            line.Stop();
    };
    VisitMatches(query, nullptr, check);
    return allEqual;
}

int ChunkParserPatcher::SetToken(const LineQuery& query, int tokenIndex, std::string_view value)
{
    return VisitOccurrence(query, TokenSetter(tokenIndex, value));
}

int ChunkParserPatcher::ToggleToken(const LineQuery& query, int tokenIndex)
{
    return VisitOccurrence(query, TokenToggler(tokenIndex));
}

int ChunkParserPatcher::SetTokenOthers(const LineQuery& query, int tokenIndex,
                                       std::string_view value,
                                       std::optional<std::string_view> valueExcept)
{
    return VisitMatches(query, TokenSetter(tokenIndex, valueExcept),
                        TokenSetter(tokenIndex, value));
}

int ChunkParserPatcher::ToggleTokenOthers(const LineQuery& query, int tokenIndex,
                                          std::optional<std::string_view> valueExcept)
{
    return VisitMatches(query, TokenSetter(tokenIndex, valueExcept), TokenToggler(tokenIndex));
}

int ChunkParserPatcher::AddToToken(const LineQuery& query, int tokenIndex, double addend)
{
    return VisitOccurrence(query, TokenScaler(tokenIndex, 1.0, addend));
}

int ChunkParserPatcher::MultiplyToken(const LineQuery& query, int tokenIndex, double factor)
{
    return VisitOccurrence(query, TokenScaler(tokenIndex, factor, 0.0));
}

int ChunkParserPatcher::ReplaceSubChunk(const LineQuery& query, std::string_view lines)
{
    return VisitOccurrence(query, [&](ChunkPass& line) {
        if (line.Kind() == LineKind::Opening)
            line.ReplaceBlock(lines);
        else
            line.ReplaceLine(lines);
    });
}

bool ChunkParserPatcher::ReplaceSpan(ChunkSpan span, std::string_view lines)
{
    const std::size_t size = GetChunk().size();
    // Subtracting, instead of adding position and length, cannot overflow once the position is
    // known to be within the text. For a size of 10 and position 4, a length of 6 passes and 7 is
    // refused. A length of 0 inserts.
    if (size == 0 || span.position > size || span.length > size - span.position)
        return false;
    m_chunk.replace(span.position, span.length, lines);
    m_changed = true;
    return true;
}

int ChunkParserPatcher::Notify(const LineQuery& filter)
{
    MatchCounter counter{filter};
    return RaiseNotifications([&](ChunkPass& line) {
        if (const auto index = counter.Admit(line); index && filter.Selects(*index))
            NotifyChunkLine(line, *index);
    });
}

int ChunkParserPatcher::NotifyOccurrence(const LineQuery& query)
{
    MatchCounter counter{query};
    return RaiseNotifications([&](ChunkPass& line) {
        const auto index = counter.Match(line);
        if (index && query.Selects(*index))
            NotifyChunkLine(line, *index);
        // Ends the walk at the wanted line. Indices start at 0, so `kEveryOccurrence` never equals
        // one and the walk goes on.
        if (index == query.occurrence)
            line.Stop();
    });
}

int ChunkParserPatcher::NotifyOthers(const LineQuery& query)
{
    MatchCounter counter{query};
    return RaiseNotifications([&](ChunkPass& line) {
        if (const auto index = counter.Match(line); index && !query.Selects(*index))
            NotifyChunkLine(line, *index);
    });
}

int ChunkParserPatcher::RaiseNotifications(const LineAction& onLine)
{
    NotifyParseStart();
    // The handlers for block structure run on every line walked, whether or not the query picks
    // it, and before `onLine`. A subclass can thus update its state before `NotifyChunkLine` sees
    // the same line.
    const int changedLines = ParsePatchCore([&](ChunkPass& line) {
        if (line.Kind() == LineKind::Opening)
            NotifyStartElement(line);
        else if (line.Kind() == LineKind::Closing)
            NotifyEndElement(line);
        else if (line.Kind() == LineKind::SkippedRun)
            NotifySkippedSubChunk(line);
        onLine(line);
    });
    NotifyParseEnd();
    return changedLines;
}

int ChunkParserPatcher::VisitOccurrence(const LineQuery& query, const LineAction& action)
{
    // For a single occurrence nothing after it is walked; with `kEveryOccurrence` the action runs
    // on each match.
    const auto actAndStop = [&](ChunkPass& line) {
        action(line);
        if (query.occurrence != kEveryOccurrence)
            line.Stop();
    };
    return VisitMatches(query, actAndStop, nullptr);
}

int ChunkParserPatcher::VisitMatches(const LineQuery& query, const LineAction& onOccurrence,
                                     const LineAction& onOther)
{
    MatchCounter counter{query};
    return ParsePatchCore([&](ChunkPass& line) {
        const auto index = counter.Match(line);
        if (!index)
            return;
        // An empty action means that this group of lines is passed over, though its lines still
        // count towards the index.
        if (const LineAction& action = query.Selects(*index) ? onOccurrence : onOther)
            action(line);
    });
}

int ChunkParserPatcher::Adopt(ChunkPass&& pass)
{
    // Read before `Finish`, which consumes the pass.
    const int changedLines = pass.ChangedLines();
    std::optional<std::string> edited = std::move(pass).Finish();
    // An edit that would leave no text is dropped, since an empty `m_chunk` would pass for one not
    // yet loaded.
    if (!edited || edited->empty())
        return 0;
    m_chunk = std::move(*edited);
    m_changed = true;
    return changedLines;
}

} // namespace orvik
