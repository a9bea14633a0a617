/*
 * Reads and edits the effect chains of tracks and takes as chunk text. The patchers know a line by
 * its keyword and its depth, since the same names can occur further in. Replacing a chain means
 * writing a new block with a closed window around the given lines and dropping the old block in
 * the same walk. For takes, `PatchTakes` first settles which take a line belongs to and passes on
 * only the lines in scope.
 */
#include "core/chunks/fx_chain_patchers.h"

#include "base/parse.h"
#include "core/chunks/chunk_text.h"
#include "platform/reaper/functions.h"
#include "platform/reaper/properties.h"

#include <fmt/format.h>

#include <utility>

namespace orvik {
namespace {

constexpr std::string_view kClosedChainWindow = "SHOW 0\nLASTSEL 1\nDOCKED 0\n";
constexpr int kMidiMessageWithoutChannel = 0xfff0;

bool OpensTakeFx(const ChunkWalker& line)
{
    // The item is one level and the opened block itself the second.
    return line.Depth() == 2 && line.Is("<TAKEFX");
}

/// A section or a reversed take nests one source inside another.
bool ClosesOutermostSource(const ChunkWalker& line)
{
    // A closing line is already outside its block, so depth 1 means the source stood directly in
    // the item. Inner sources close at a greater depth.
    return line.Kind() == LineKind::Closing && line.Depth() == 1 && line.ClosedBlock() == "SOURCE";
}

} // namespace

int GetTrackLastSelectedFx(MediaTrack* track)
{
    if (!track)
        return -1;
    // The chunk is read only when neither the number of effects nor the chain window settles the
    // answer.
    if (reaper::TrackFX_GetCount(track) == 1)
        return 0;
    if (const int shown = reaper::TrackFX_GetChainVisible(track); shown >= 0)
        return shown;

    ChunkParserPatcher patcher{track, {.detail = StateDetail::Light}};
    return ParseIntText(patcher.GetToken(kLastSelectedFxQuery, 1).value_or(""));
}

void AppendTakeFxBlock(std::string& text, std::string_view chain)
{
    text +=
        fmt::format("<TAKEFX\nWNDRECT 0 0 0 0\n{}{}>\n", kClosedChainWindow, AsWholeLines(chain));
}

bool FXChainTrackPatcher::SetFXChain(std::string_view chain, FxChainKind kind)
{
    const LineQuery oldChain = FxChainQuery(kind);
    std::string unwritten =
        fmt::format("{}\n{}{}>\n", oldChain.keyword, kClosedChainWindow, AsWholeLines(chain));

    const auto patch = [&](ChunkPass& line) {
        if (line.Depth() == 1 && line.Is("MAINSEND")) {
            // Whichever comes first gets the new chain. After "MAINSEND" the exchange leaves
            // `unwritten` empty, so the old chain further down is replaced with nothing. Without
            // an earlier "MAINSEND" the old chain is replaced in place, and the walk stops before
            // a later one could add a second copy.
            line.InsertAfterLine(std::exchange(unwritten, {}));
        } else if (oldChain.Matches(line)) {
            line.ReplaceBlock(unwritten);
            line.Stop();
        }
    };
    return ParsePatchCore(patch) > 0;
}

std::optional<std::string> FXChainTakePatcher::GetFXChain()
{
    std::optional<ChunkSpan> block;
    PatchTakes(TakeScope::ActiveTake, [&](ChunkPass& line) {
        if (OpensTakeFx(line))
            block = line.PassBlock();
    });

    // A block without a proper closing line and a chain without content both count as no chain.
    const std::string_view body = block ? BlockBody(block->In(GetChunk())).value_or("") : "";
    return body.empty() ? std::nullopt : std::optional{std::string{body}};
}

bool FXChainTakePatcher::SetFXChain(std::optional<std::string_view> chain, TakeScope scope)
{
    std::string block;
    if (chain)
        AppendTakeFxBlock(block, *chain);

    // Removing and inserting don't depend on each other, so this works whether or not the take had
    // a chain. Without a new chain only the removal is left.
    const auto patch = [&](ChunkPass& line) {
        if (OpensTakeFx(line))
            line.ReplaceBlock("");
        else if (chain && ClosesOutermostSource(line))
            line.InsertAfterLine(block);
    };
    return PatchTakes(scope, patch) > 0;
}

int FXChainTakePatcher::PatchTakes(TakeScope scope, const std::function<void(ChunkPass&)>& visit)
{
    const bool everyTake = scope == TakeScope::AllTakes || reaper::GetMediaItemNumTakes(m_item) < 2;
    // The first take has no "TAKE" line before it, so the host has to say whether it is active.
    // For later takes the "SEL" on their "TAKE" line decides.
    bool inActiveTake = GetInt(m_item, "I_CURTAKE") == 0;
    return ParsePatchCore([&](ChunkPass& line) {
        if (line.Depth() == 1 && line.Is("TAKE"))
            inActiveTake = line.Tokens()[1] == "SEL";
        else if (everyTake || inActiveTake)
            visit(line);
    });
}

bool LearnChannelPatcher::SetLearnChannel(int channel, int fxIndex)
{
    m_channel = channel;
    m_fxIndex = fxIndex;
    // Learn lines stand directly in the chain, beside the plugin blocks and not inside them, so
    // depth 2 is track and chain.
    return Notify({.depth = 2, .parent = "FXCHAIN", .occurrence = kEveryOccurrence}) > 0;
}

void LearnChannelPatcher::NotifyChunkLine(ChunkPass& line, int)
{
    // "BYPASS" begins an effect's lines, so the counter tells which effect the learn lines after
    // it belong to.
    if (line.Is("BYPASS"))
        ++m_fxCounter;

    // A further token is the address of an OSC message, which has no channel.
    const bool learnsMidi = line.Is("PARMLEARN") && line.Tokens().Count() == 4;
    if (learnsMidi && (m_fxIndex == kEveryFx || m_fxIndex == m_fxCounter)) {
        // The mask clears the low four bits, which then take the channel: 179 with channel 5
        // becomes 176 | 5, or 181. The channel has to be 0 to 15, or it would change the message's
        // other bits.
        const int message = (line.Tokens().Int(2) & kMidiMessageWithoutChannel) | m_channel;
        line.WriteTokenLine(2, fmt::to_string(message));
    }
}

std::vector<FxSummary> FxSummaryParser::GetFxSummary()
{
    Notify();
    // Hands the list over and leaves an empty one, so another call doesn't repeat these entries.
    return std::exchange(m_entries, {});
}

void FxSummaryParser::NotifyStartElement(ChunkPass& line)
{
    const std::string_view type = line.Parent();
    const bool isPlugin = type == "VST" || type == "AU" || type == "JS" || type == "DX";
    // The depth is tested first, because `Parents()[1]` needs at least two open blocks. An opening
    // line counts itself, so a plugin directly in a track's chain has depth 3.
    const bool inChain = line.Depth() > 2 && line.Parents()[1] == "FXCHAIN";
    if (!isPlugin || !inChain || line.Tokens().Count() < 3)
        return;

    const LineTokens& tokens = line.Tokens();
    // The strings are copies, since the tokens last only until the walk moves on. For `<VST "Comp"
    // comp.dll` the name is "Comp" and the file "comp.dll". The other types use the first token
    // after the type for both.
    m_entries.push_back({.type = std::string{type},
                         .name = std::string{tokens[1]},
                         .file = std::string{tokens[type == "VST" ? 2 : 1]}});
}

void FxSummaryParser::NotifyEndElement(ChunkPass& line)
{
    // The walk ends with the first chain that closes, so nothing after it is read.
    if (line.ClosedBlock() == "FXCHAIN")
        line.Stop();
}

} // namespace orvik
