#include "core/chunks/take_patcher.h"

#include "base/numbers.h"
#include "base/text.h"

#include <vector>

namespace orvik {
namespace {

bool IsTakeLine(const ChunkWalker& line)
{
    return line.Depth() == 1 && line.Is("TAKE");
}

bool ClosesItem(const ChunkWalker& line)
{
    return line.Kind() == LineKind::Closing && line.Depth() == 0;
}

/// A take's own lines begin with its name. When something else comes first, the first take is an
/// empty lane.
void AddFirstTakeLine(std::string& chunk)
{
    for (ChunkWalker line{chunk}; line.Next();) {
        const bool named = line.Depth() == 1 && TrimText(line.Text()).starts_with("NAME ");
        if (named || IsTakeLine(line) || ClosesItem(line)) {
            chunk.insert(line.Span().position, named ? "TAKE\n" : "TAKE NULL\n");
            return;
        }
    }
}

std::string WithoutFirstTakeLine(std::string chunk)
{
    for (ChunkWalker line{chunk}; line.Next();) {
        if (IsTakeLine(line)) {
            chunk.erase(line.Span().position, line.Span().length);
            break;
        }
    }
    return chunk;
}

struct TakeLayout {
    std::vector<ChunkSpan> takes;
    std::optional<std::size_t> closingLine;
};

/// An item that is never closed has no takes to speak of.
TakeLayout FindTakes(std::string_view chunk)
{
    std::vector<ChunkSpan> takes;
    for (ChunkWalker line{chunk}; line.Next();) {
        if (!IsTakeLine(line) && !ClosesItem(line))
            continue;
        const std::size_t position = line.Span().position;
        if (!takes.empty())
            takes.back().length = position - takes.back().position;
        if (ClosesItem(line))
            return {std::move(takes), position};
        takes.push_back({position, 0});
    }
    return {};
}

} // namespace

TakeParserPatcher::~TakeParserPatcher()
{
    AutoCommit();
}

const std::string& TakeParserPatcher::GetChunk()
{
    if (HeldChunk().empty()) {
        ChunkParserPatcher::GetChunk();
        AddFirstTakeLine(HeldChunk());
    }
    return HeldChunk();
}

bool TakeParserPatcher::Commit(bool force)
{
    return HasChangesToWrite(force) && WriteObjectState(WithoutFirstTakeLine(HeldChunk()));
}

int TakeParserPatcher::CountTakesInChunk()
{
    return static_cast<int>(FindTakes(GetChunk()).takes.size());
}

std::optional<ChunkSpan> TakeParserPatcher::GetTakeChunkPos(int take)
{
    const std::vector<ChunkSpan> takes = FindTakes(GetChunk()).takes;
    return IsIndexInRange(take, std::ssize(takes)) ? std::optional{takes[take]} : std::nullopt;
}

std::optional<std::string> TakeParserPatcher::GetTakeChunk(int take)
{
    const auto span = GetTakeChunkPos(take);
    return span ? std::optional{std::string{span->In(GetChunk())}} : std::nullopt;
}

bool TakeParserPatcher::IsEmptyTake(int take)
{
    const auto text = GetTakeChunk(take);
    return text && (text->starts_with("TAKE NULL") || Contains(*text, "<SOURCE EMPTY"));
}

std::optional<std::string> TakeParserPatcher::RemoveTake(int take)
{
    const auto span = GetTakeChunkPos(take);
    if (!span)
        return std::nullopt;
    std::string removed{span->In(GetChunk())};
    ReplaceSpan(*span, "");
    return removed;
}

bool TakeParserPatcher::ReplaceTake(ChunkSpan span, std::string_view text)
{
    return ReplaceSpan(span, span.length > 0 ? text : "");
}

std::optional<std::size_t> TakeParserPatcher::InsertTake(int take, std::string_view text,
                                                         std::optional<std::size_t> position)
{
    if (take >= CountTakesInChunk())
        return AddLastTake(text);
    if (position)
        return InsertAt(*position, text);
    const auto span = GetTakeChunkPos(take);
    return span ? InsertAt(span->position, text) : std::nullopt;
}

std::optional<std::size_t> TakeParserPatcher::AddLastTake(std::string_view text)
{
    const auto closingLine = FindTakes(GetChunk()).closingLine;
    return closingLine ? InsertAt(*closingLine, text) : std::nullopt;
}

std::optional<std::size_t> TakeParserPatcher::InsertAt(std::size_t position, std::string_view text)
{
    if (text.empty() || !ReplaceSpan({position, 0}, text))
        return std::nullopt;
    return position + text.size();
}

} // namespace orvik
