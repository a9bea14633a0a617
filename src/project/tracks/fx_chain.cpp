/*
 * Edits a track's effect chain by rewriting text in its state chunk. A move or removal checks the
 * index against the host's count, copies the chain's block out of the chunk, changes the copy and
 * commits it in one write. Only then is the moved effect shown or selected, which can take a chunk
 * edit of its own. The whole block can also be fetched or replaced as text.
 */
#include "project/tracks/fx_chain.h"

#include "base/numbers.h"
#include "core/chunks/chunk_text.h"
#include "core/chunks/fx_chain_patchers.h"
#include "platform/reaper/functions.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

namespace orvik {
namespace {

constexpr int kRemove = 0;
constexpr int kChainWindowClosed = -1;
constexpr int kShowInChainWindow = 1;
constexpr int kHighestSelectableFx = 999;

/// Where each effect of a chain's block starts and, last, where its closing line does.
std::vector<std::size_t> FindEffectBounds(std::string_view block)
{
    std::vector<std::size_t> bounds;
    for (ChunkWalker line{block}; line.Next();) {
        // Two effects give three bounds, so effect i runs from bounds[i] to bounds[i + 1], the
        // last one included. A BYPASS line nested deeper belongs to the effect around it and moves
        // along with it.
        if (line.Depth() == 0 || (line.Depth() == 1 && line.Is("BYPASS")))
            bounds.push_back(line.Span().position);
    }
    return bounds;
}

bool MoveOrRemoveEffect(std::string& block, int index, int step)
{
    const std::vector<std::size_t> bounds = FindEffectBounds(block);
    // The signed size keeps a block without bounds at -1 instead of wrapping to a huge count.
    const auto count = std::ssize(bounds) - 1;
    if (!IsIndexInRange(index, count) || !IsIndexInRange(index + step, count))
        return false;

    const auto startOf = [&](int effect) { return block.begin() + bounds[effect]; };
    if (step == kRemove) {
        block.erase(startOf(index), startOf(index + 1));
    } else {
        // Both directions swap two neighbours: index 2 moved up and index 1 moved down give upper
        // 1. The rotation puts the second text before the first, whatever their lengths.
        const int upper = std::min(index, index + step);
        std::rotate(startOf(upper), startOf(upper + 1), startOf(upper + 2));
    }
    return true;
}

} // namespace

bool Orvik_MoveDeleteFX(MediaTrack* track, int fxId, int what)
{
    if (!track || what < -1 || what > 1)
        return false;
    const int count = reaper::TrackFX_GetCount(track);
    // With an empty chain a negative index stays negative and is refused below.
    if (fxId < 0 && count > 0)
        fxId = GetTrackLastSelectedFx(track);
    if (!IsIndexInRange(fxId, count) || !IsIndexInRange(fxId + what, count))
        return false;

    // Must stay open until the commit, or the chunk write would renew the identities on the track.
    const KeepObjectIds keepIds;
    ChunkParserPatcher patcher{track, {.autoCommit = false}};
    const auto span = patcher.FindSubChunk(FxChainQuery());
    if (!span)
        return false;
    std::string block{span->In(patcher.GetChunk())};
    if (!MoveOrRemoveEffect(block, fxId, what))
        return false;
    if (!patcher.ReplaceSpan(*span, block) || !patcher.Commit())
        return false;

    // The commit has to come first, because the effect is at its new index only from then on. A
    // failed selection does not undo the move or change the result.
    if (what != kRemove)
        ShowOrSelectTrackFx(track, fxId + what);
    return true;
}

bool ShowOrSelectTrackFx(MediaTrack* track, int fxIndex)
{
    if (!track || !IsIndexInRange(fxIndex, reaper::TrackFX_GetCount(track)))
        return false;
    // The host answers -2 for an open window without a selected effect, which counts as open here.
    if (reaper::TrackFX_GetChainVisible(track) != kChainWindowClosed) {
        reaper::TrackFX_Show(track, fxIndex, kShowInChainWindow);
        return true;
    }
    if (fxIndex > kHighestSelectableFx)
        return false;

    const std::string selection = fmt::to_string(fxIndex);
    ChunkParserPatcher patcher{track, {.autoCommit = false}};
    // When the selection is already right, the chunk write is spared.
    if (patcher.GetToken(kLastSelectedFxQuery, 1) == selection)
        return true;
    return patcher.SetToken(kLastSelectedFxQuery, 1, selection) > 0 && patcher.Commit();
}

std::optional<std::string> GetTrackFxChainChunk(MediaTrack* track)
{
    return ChunkParserPatcher{track}.GetSubChunk(FxChainQuery());
}

bool SetTrackFxChainChunk(MediaTrack* track, std::optional<std::string_view> block)
{
    if (block && !block->starts_with(FxChainQuery().keyword))
        return false;
    // No block becomes an empty body, which clears the chain, while a block without a readable
    // body stays null and is refused below.
    const std::optional<std::string_view> chain = block ? BlockBody(*block) : "";
    FXChainTrackPatcher patcher{track, {.autoCommit = false}};
    return chain && patcher.SetFXChain(*chain) && patcher.Commit();
}

} // namespace orvik
