/*
 * Carries effect chains as text to and from the selected tracks and items by cutting and splicing
 * blocks in their state chunks. Copying takes a track's chain block and reduces it to the lines
 * inside. Setting and appending run an edit on each selected object: a patcher finds the block,
 * changes its own copy of the chunk and commits it, and one undo point follows if an edit reports
 * a change. Where there is no block to append to, a new one is made. For tracks, the channel count
 * is raised before the chunk is read.
 */
#include "core/chunks/fx_chain_transfer.h"

#include "base/parse.h"
#include "base/text.h"
#include "core/chunks/chunk_text.h"
#include "core/chunks/take_patcher.h"
#include "platform/reaper/edit_scopes.h"
#include "platform/reaper/properties.h"
#include "platform/reaper/ranges.h"

#include <algorithm>
#include <vector>

namespace orvik {
namespace {

constexpr std::string_view kWindowStateKeywords[] = {"WNDRECT", "SHOW", "FLOATPOS", "LASTSEL",
                                                     "DOCKED"};

// A `firstNumber` of 0 includes the master. The upper bound is inclusive because the host's track
// count leaves the master out: with 3 tracks the numbers run from 0 to 3.
std::vector<MediaTrack*> SelectedTracksFrom(int firstNumber)
{
    std::vector<MediaTrack*> tracks;
    for (int number = firstNumber; number <= reaper::GetNumTracks(); ++number) {
        MediaTrack* track = reaper::CSurf_TrackFromID(number, false);
        if (track && GetFlag(track, "I_SELECTED"))
            tracks.push_back(track);
    }
    return tracks;
}

/// `edit` returns whether it changed its object.
template <typename Object, typename Edit>
void EditEach(const char* undoTitle, const std::vector<Object*>& objects, Edit edit)
{
    bool changed = false;
    // `|=` runs the edit on every object, even after one has reported a change; a short-circuiting
    // `||` would skip the rest.
    for (Object* object : objects)
        changed |= edit(object);
    if (changed)
        reaper::Undo_OnStateChangeEx2(nullptr, undoTitle, kUndoEverything, -1);
}

/// `patch` is given a patcher on each selected track in turn.
template <typename Patch>
void PutChainOnTracks(const char* undoTitle, std::string_view chain, Patch patch)
{
    EditEach(undoTitle, SelectedTracksFrom(0), [&](MediaTrack* track) {
        // Before the chunk is fetched, or writing it would take the channels away again.
        const bool widened = ApplyFxChainChannelCount(track, chain);
        FXChainTrackPatcher patcher{track};
        patch(patcher);
        // The commit stands first so that a widened track still gets its chain. Widening alone is
        // enough to count as a change.
        return patcher.Commit() || widened;
    });
}

std::string ChainOfBlock(std::string_view block)
{
    const auto isWindowState = [](const ChunkWalker& line) {
        return std::ranges::any_of(kWindowStateKeywords, [&](auto key) { return line.Is(key); });
    };

    ChunkPass line{block};
    while (line.Next()) {
        // Only the block's own first line starts at position 0. It is overwritten with blanks of
        // equal length, like the window lines, while the closing line, which has depth 0, is
        // removed altogether.
        const bool opensChain = line.Span().position == 0;
        if (line.Depth() == 0)
            line.ReplaceLine("");
        else if (line.Depth() == 2 && line.Is("<PARMENV"))
            line.ReplaceBlock("");
        else if (opensChain || isWindowState(line))
            line.ReplaceLine(std::string(line.Text().size(), ' ') + '\n');
    }
    return std::move(line).Finish().value_or("");
}

bool AppendToBlock(ChunkParserPatcher& patcher, const LineQuery& query, std::string_view chain)
{
    const auto span = patcher.FindSubChunk(query);
    if (!span)
        return false;
    // Worked on as a copy, because `ReplaceSpan` rewrites the very text that the span points into.
    std::string block{span->In(patcher.GetChunk())};
    InsertBeforeBlockEnd(block, chain);
    return patcher.ReplaceSpan(*span, block);
}

// The text of a take has no item block around it, so its own blocks have depth 1. An existing
// effect block takes the chain in; otherwise a new block goes right after the source, and a take
// without a source is left alone.
bool AppendToTakeText(std::string& take, std::string_view chain)
{
    ChunkParserPatcher patcher{take};
    if (AppendToBlock(patcher, {.depth = 1, .parent = "TAKEFX", .keyword = "<TAKEFX"}, chain))
        return patcher.Commit();

    const auto end = patcher.GetSubChunkEnd({.depth = 1, .parent = "SOURCE", .keyword = "<SOURCE"});
    std::string block;
    AppendTakeFxBlock(block, chain);
    // A length of 0 replaces nothing, which makes this an insertion at the end of the source.
    return end && patcher.ReplaceSpan({*end, 0}, block) && patcher.Commit();
}

void AppendToTake(TakeParserPatcher& patcher, int take, std::string_view chain)
{
    // Looked up anew for each take, since the text added to an earlier take moves the later ones
    // along.
    const auto span = patcher.GetTakeChunkPos(take);
    if (!span)
        return;
    std::string text{span->In(patcher.GetChunk())};
    if (AppendToTakeText(text, chain))
        patcher.ReplaceTake(*span, text);
}

} // namespace

std::optional<CopiedFxChain> CopySelectedTrackFxChain(FxChainKind kind, int firstTrackNumber)
{
    if (firstTrackNumber < 0)
        return std::nullopt;
    for (MediaTrack* track : SelectedTracksFrom(firstTrackNumber)) {
        const auto block = ChunkParserPatcher{track}.GetSubChunk(FxChainQuery(kind));
        std::string chain = ChainOfBlock(block.value_or(""));
        // Blanked lines stay behind as white space, so a block without effects gives a chain that
        // is not empty until it is trimmed.
        if (!TrimText(chain).empty())
            return CopiedFxChain{reaper::CSurf_TrackToID(track, false), std::move(chain)};
    }
    return std::nullopt;
}

void SetSelectedTracksFxChain(const char* undoTitle, std::string_view chain, FxChainKind kind)
{
    PutChainOnTracks(undoTitle, chain,
                     [&](FXChainTrackPatcher& patcher) { patcher.SetFXChain(chain, kind); });
}

void AppendSelectedTracksFxChain(const char* undoTitle, std::string_view chain, FxChainKind kind)
{
    if (chain.empty())
        return;
    PutChainOnTracks(undoTitle, chain, [&](FXChainTrackPatcher& patcher) {
        if (!AppendToBlock(patcher, FxChainQuery(kind), chain))
            patcher.SetFXChain(chain, kind);
    });
}

void SetSelectedItemsFxChain(const char* undoTitle, std::optional<std::string_view> chain,
                             TakeScope scope)
{
    EditEach(undoTitle, ToVector(SelectedItems()), [&](MediaItem* item) {
        FXChainTakePatcher patcher{item};
        return patcher.SetFXChain(chain, scope) && patcher.Commit();
    });
}

void AppendSelectedItemsFxChain(const char* undoTitle, std::string_view chain, TakeScope scope)
{
    if (chain.empty())
        return;
    EditEach(undoTitle, ToVector(SelectedItems()), [&](MediaItem* item) {
        TakeParserPatcher patcher{item};
        for (int take = 0; take < reaper::CountTakes(item); ++take) {
            if (scope == TakeScope::AllTakes || take == GetInt(item, "I_CURTAKE"))
                AppendToTake(patcher, take, chain);
        }
        return patcher.Commit();
    });
}

bool ApplyFxChainChannelCount(MediaTrack* track, std::string_view chain)
{
    constexpr std::string_view kPrefix = "#NCHAN ";
    if (!track || !chain.starts_with(kPrefix))
        return false;
    // On a track with 2 channels, a count of 6 is even and larger, so it is set. A count of 5
    // fails the first test and 2 the second, and the track keeps its channels.
    const int channels = ParseIntText(chain.substr(kPrefix.size()));
    return channels % 2 == 0 && channels > GetInt(track, "I_NCHAN") &&
           SetNumber(track, "I_NCHAN", channels);
}

} // namespace orvik
