#include "project/envelopes/envelope_creation.h"

#include "base/parse.h"
#include "core/chunks/chunk_walker.h"
#include "core/chunks/object_state.h"
#include "core/host/config_variables.h"
#include "platform/reaper/handles.h"
#include "platform/reaper/properties.h"
#include "platform/reaper/routing.h"
#include "project/envelopes/default_envelopes.h"
#include "project/tracks/fx_chain.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace orvik {
namespace {

constexpr int kNoOverride = -1;
constexpr int kBypassOverride = 5;

// What "envtrimadjmode" says about the control's own value once it gets an envelope.
constexpr int kTrimAlways = 0;
constexpr int kTrimUnlessAutomationOff = 1;

/// The envelope kinds that can follow one anchor, in the order that the host writes them.
constexpr std::array kSendKinds{EnvelopeType::Volume, EnvelopeType::Pan, EnvelopeType::Mute};

/// Which lines and blocks make up what an envelope belongs to, in the owner's top level.
struct AnchorRule {
    /// The line that an envelope of this owner follows; the n-th match counts, from 1.
    std::function<bool(const LineTokens&)> isAnchor;
    int occurrence = 1;
    /// Where the blocks of the anchor end. Without one they may stand anywhere in the owner.
    std::function<bool(const LineTokens&)> endsScope;
    /// The index of a block's kind among the owner's kinds, or nothing for another block.
    std::function<std::optional<int>(const LineTokens&)> kindOf;
};

struct FoundBlock {
    ChunkSpan span;
    int kind = 0;
};

struct AnchorScan {
    std::optional<ChunkSpan> anchor;
    std::vector<FoundBlock> blocks;
};

bool IsOwnerLevel(const ChunkWalker& line)
{
    return line.Kind() == LineKind::Plain ? line.Depth() == 1
                                          : line.Kind() == LineKind::Opening && line.Depth() == 2;
}

AnchorScan ScanOwner(std::string_view chunk, const AnchorRule& rule)
{
    AnchorScan scan;
    int anchorsSeen = 0;
    bool inScope = !rule.endsScope;
    ChunkWalker line{chunk};
    while (line.Next()) {
        if (!IsOwnerLevel(line) || !line.HasTokens())
            continue;
        const LineTokens& tokens = line.Tokens();
        if (line.Kind() == LineKind::Plain) {
            if (scan.anchor && rule.endsScope && rule.endsScope(tokens))
                inScope = false;
            if (!scan.anchor && rule.isAnchor(tokens) && ++anchorsSeen == rule.occurrence) {
                scan.anchor = line.Span();
                inScope = true;
            }
            continue;
        }
        const std::optional<int> kind = inScope ? rule.kindOf(tokens) : std::nullopt;
        const std::optional<ChunkSpan> block = line.PassBlock();
        if (kind && block)
            scan.blocks.push_back({*block, *kind});
    }
    return scan;
}

const FoundBlock* FindBlockOfKind(const AnchorScan& scan, int kind)
{
    for (const FoundBlock& block : scan.blocks) {
        if (block.kind == kind)
            return &block;
    }
    return nullptr;
}

std::string JoinTokens(const LineTokens& tokens, int replacedIndex, std::string_view replacement)
{
    std::string line;
    for (int index = 0; index < tokens.Count(); ++index) {
        line += index == replacedIndex ? replacement : tokens.Raw(index);
        line += ' ';
    }
    line += '\n';
    return line;
}

/// Turns a block's "VIS 0 ..." into "VIS 1 ...". False when it is visible, or has no such line.
bool ShowBlock(std::string& chunk, ChunkSpan block)
{
    const std::string_view text = block.In(chunk);
    ChunkWalker line{text};
    while (line.Next()) {
        if (line.Depth() != 1 || line.Kind() != LineKind::Plain || !line.Is("VIS"))
            continue;
        const LineTokens& tokens = line.Tokens();
        if (tokens.Count() < 2 || tokens.Int(1) != 0)
            return false;
        const ChunkSpan span = line.Span();
        chunk.replace(block.position + span.position, span.length, JoinTokens(tokens, 1, "1"));
        return true;
    }
    return false;
}

/// After the anchor and the blocks of earlier kinds that follow it directly.
std::size_t InsertionPoint(const AnchorScan& scan, int kind)
{
    std::size_t position = scan.anchor->End();
    for (bool moved = true; moved;) {
        moved = false;
        for (const FoundBlock& block : scan.blocks) {
            if (block.span.position == position && block.kind < kind) {
                position = block.span.End();
                moved = true;
            }
        }
    }
    return position;
}

/// Whether the control's own value is to be reset once its envelope takes over.
bool TrimsAnchor(MediaTrack* track)
{
    switch (GetConfigInt("envtrimadjmode", 0)) {
    case kTrimAlways: return true;
    case kTrimUnlessAutomationOff: return GetEffectiveAutomationMode(track) != 0;
    default: return false;
    }
}

struct AnchorEdit {
    /// Writes a new block of the kind that is missing.
    std::function<std::string(const LineTokens& anchor)> buildBlock;
    /// The anchor line as it is to read once the block is there, or nothing to keep it.
    std::function<std::optional<std::string>(const LineTokens& anchor)> rewriteAnchor;
};

/// Shows the block of `kind`, or inserts the one that `edit` builds. False when nothing changed.
bool EditAtAnchor(std::string& chunk, const AnchorRule& rule, int kind, const AnchorEdit& edit)
{
    const AnchorScan scan = ScanOwner(chunk, rule);
    if (!scan.anchor)
        return false;
    if (const FoundBlock* existing = FindBlockOfKind(scan, kind))
        return ShowBlock(chunk, existing->span);

    // A copy: the tokens must outlive the edits of the chunk.
    const std::string anchorLine{scan.anchor->In(chunk)};
    const LineTokens anchor{anchorLine};
    const std::string block = edit.buildBlock(anchor);
    if (block.empty())
        return false;
    chunk.insert(InsertionPoint(scan, kind), block);
    if (const std::optional<std::string> rewritten = edit.rewriteAnchor(anchor))
        chunk.replace(scan.anchor->position, scan.anchor->length, *rewritten);
    return true;
}

bool WriteOwner(ChunkObject owner, std::string chunk)
{
    // The track and all it holds must stay the same objects.
    const KeepObjectIds keepIds;
    return SetObjectChunk(owner, std::move(chunk));
}

std::optional<int> VolPanKind(const LineTokens& tokens)
{
    if (tokens[0] == "<VOLENV2")
        return 0;
    if (tokens[0] == "<PANENV2")
        return 1;
    return std::nullopt;
}

std::optional<int> SendKind(const LineTokens& tokens, bool hardwareOutput)
{
    constexpr std::array kSendNames{"<AUXVOLENV", "<AUXPANENV", "<AUXMUTEENV"};
    constexpr std::array kOutputNames{"<HWVOLENV", "<HWPANENV", "<HWMUTEENV"};
    const auto& names = hardwareOutput ? kOutputNames : kSendNames;
    for (std::size_t index = 0; index < names.size(); ++index) {
        if (tokens[0] == names[index])
            return static_cast<int>(index);
    }
    return std::nullopt;
}

bool IsSendLine(const LineTokens& tokens)
{
    return tokens[0] == "AUXRECV" || tokens[0] == "HWOUT";
}

/// A comma counts as a decimal point, as in chunks written under some locales.
double ReadSendField(const LineTokens& tokens, int index)
{
    std::string field{tokens[index]};
    std::ranges::replace(field, ',', '.');
    return ParseDoubleText(field);
}

/// A send's pan runs the other way on its line.
double SendValue(const LineTokens& anchor, EnvelopeType kind)
{
    switch (kind) {
    case EnvelopeType::Volume: return ReadSendField(anchor, 3);
    case EnvelopeType::Pan: return -ReadSendField(anchor, 4);
    default: return ReadSendField(anchor, 5) == 0.0 ? 1.0 : 0.0;
    }
}

} // namespace

int GetEffectiveAutomationMode(MediaTrack* track)
{
    const int override = reaper::GetGlobalAutomationOverride();
    if (override == kNoOverride || override == kBypassOverride)
        return GetInt(track, "I_AUTOMODE");
    return override;
}

bool CreateTrackVolPanEnvelope(MediaTrack* track, bool volume)
{
    if (!IsValid(track))
        return false;
    std::string chunk = GetObjectChunk(track);
    const AnchorRule rule{
        .isAnchor = [](const LineTokens& tokens) { return tokens[0] == "MAINSEND"; },
        .kindOf = VolPanKind,
    };
    const EnvelopeType kind = volume ? EnvelopeType::Volume : EnvelopeType::Pan;
    const AnchorEdit edit{
        .buildBlock =
            [&](const LineTokens&) {
                return BuildTrackVolPanEnvelopeChunk(kind,
                                                     GetNumber(track, volume ? "D_VOL" : "D_PAN"));
            },
        // The track's own volume and pan stay: the host applies them on top of the envelope.
        .rewriteAnchor = [](const LineTokens&) { return std::nullopt; },
    };
    return EditAtAnchor(chunk, rule, volume ? 0 : 1, edit) && WriteOwner(track, std::move(chunk));
}

bool CreateSendEnvelope(MediaTrack* track, int index, EnvelopeType kind)
{
    const auto kindIndex = std::ranges::find(kSendKinds, kind) - kSendKinds.begin();
    if (!IsValid(track) || index < 0 || kindIndex == std::ssize(kSendKinds))
        return false;

    const int outputs = reaper::GetTrackNumSends(track, reaper::kHardwareOutputCategory);
    const bool hardwareOutput = index < outputs;
    MediaTrack* owner = track;
    AnchorRule rule{
        .endsScope = IsSendLine,
        .kindOf = [=](const LineTokens& tokens) { return SendKind(tokens, hardwareOutput); },
    };
    if (hardwareOutput) {
        rule.isAnchor = [](const LineTokens& tokens) { return tokens[0] == "HWOUT"; };
        rule.occurrence = index + 1;
    } else {
        // The receiving track holds the send, on a line that names the sender by its index.
        const int send = index - outputs;
        owner = GetSendTrack(track, reaper::kSendCategory, send, kSendDestination);
        if (!IsValid(owner))
            return false;
        rule.occurrence = 0;
        for (int other = 0; other <= send; ++other)
            rule.occurrence +=
                GetSendTrack(track, reaper::kSendCategory, other, kSendDestination) == owner ? 1
                                                                                             : 0;
        const int source = reaper::CSurf_TrackToID(track, false) - 1;
        rule.isAnchor = [=](const LineTokens& tokens) {
            return tokens[0] == "AUXRECV" && tokens.Int(1) == source;
        };
    }

    const bool trims = TrimsAnchor(track);
    const AnchorEdit edit{
        .buildBlock =
            [&](const LineTokens& anchor) {
                return BuildSendEnvelopeChunk(kind, SendValue(anchor, kind), hardwareOutput);
            },
        .rewriteAnchor = [&](const LineTokens& anchor) -> std::optional<std::string> {
            if (!trims)
                return std::nullopt;
            switch (kind) {
            case EnvelopeType::Volume: return JoinTokens(anchor, 3, "1");
            case EnvelopeType::Pan: return JoinTokens(anchor, 4, "0");
            default: return JoinTokens(anchor, -1, "");
            }
        },
    };
    std::string chunk = GetObjectChunk(owner);
    return EditAtAnchor(chunk, rule, static_cast<int>(kindIndex), edit) &&
           WriteOwner(owner, std::move(chunk));
}

bool CreateFxParamEnvelope(MediaTrack* track, int fxIndex, int paramIndex, double value)
{
    std::optional<std::string> chain = IsValid(track) ? GetTrackFxChainChunk(track) : std::nullopt;
    const reaper::Guid* fxGuid = chain ? reaper::TrackFX_GetFXGUID(track, fxIndex) : nullptr;
    if (!fxGuid)
        return false;
    std::array<char, 64> guidText{};
    reaper::guidToString(fxGuid, guidText.data());

    const std::string guid = guidText.data();
    const AnchorRule rule{
        .isAnchor =
            [&](const LineTokens& tokens) { return tokens[0] == "FXID" && tokens[1] == guid; },
        .endsScope = [](const LineTokens& tokens) { return tokens[0] == "BYPASS"; },
        .kindOf = [=](const LineTokens& tokens) -> std::optional<int> {
            if (tokens[0] == "<PARMENV" && tokens.Int(1) == paramIndex)
                return 0;
            return std::nullopt;
        },
    };
    const AnchorEdit edit{
        .buildBlock =
            [&](const LineTokens&) {
                return BuildFxParamEnvelopeChunk(track, fxIndex, paramIndex, value);
            },
        // Nothing on the line holds the parameter's value.
        .rewriteAnchor = [](const LineTokens&) { return std::nullopt; },
    };
    if (!EditAtAnchor(*chain, rule, 0, edit))
        return false;
    const KeepObjectIds keepIds;
    return SetTrackFxChainChunk(track, *chain);
}

} // namespace orvik
