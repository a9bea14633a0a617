/*
 * Edits envelopes line by line, with a callback or an override that looks at where the line stands
 * and changes it through the `ChunkPass`. In a track's chunk, `IsInEnvelope` decides by the two
 * innermost blocks, which keeps takes out. Settings for an override are stored in members first,
 * because `Notify` passes only the line and a count.
 */
#include "core/chunks/envelope_patchers.h"

#include <fmt/format.h>

#include <algorithm>

namespace orvik {
namespace {

constexpr std::string_view kFxEnvelopeNames[] = {"PARMENV", "PROGRAMENV"};
constexpr std::string_view kTrackEnvelopeNames[] = {
    "VOLENV2", "VOLENV3",   "PANENV2",   "WIDTHENV2",  "VOLENV",   "PANENV",   "WIDTHENV",
    "MUTEENV", "AUXVOLENV", "AUXPANENV", "AUXMUTEENV", "HWVOLENV", "HWPANENV", "HWMUTEENV",
};

constexpr int kTimeDecimals = 6;

/// A take's envelopes have the same names as a track's, so the block around them decides.
bool IsInEnvelope(const ChunkWalker& line, bool includeFx = true)
{
    // For a point in a track's volume envelope, `Parent()` is "VOLENV2" and `Parent(1)` is
    // "TRACK". The test holds only for lines directly in the envelope, not in a block nested
    // deeper.
    const std::string_view owner = line.Parent(1);
    return (owner == "TRACK" || owner == "FXCHAIN") &&
           IsEnvelopeBlockName(line.Parent(), includeFx);
}

bool OpensEnvelope(const ChunkWalker& line, bool includeFx = true)
{
    // An opening line is already inside its block, so the same test serves for it.
    return line.Kind() == LineKind::Opening && IsInEnvelope(line, includeFx);
}

bool IsAmong(std::string_view blockName, ArmEnvelopePatcher::Envelopes envelopes)
{
    using enum ArmEnvelopePatcher::Envelopes;
    switch (envelopes) {
    case All: return true;
    case ReceiveVolume: return blockName == "AUXVOLENV";
    case ReceivePan: return blockName == "AUXPANENV";
    case ReceiveMute: return blockName == "AUXMUTEENV";
    // "PROGRAMENV" has no choice of its own and is reached only through `All`.
    case FxParameter: return blockName == "PARMENV";
    }
    return false;
}

} // namespace

bool IsEnvelopeBlockName(std::string_view name, bool includeFx)
{
    return std::ranges::count(kTrackEnvelopeNames, name) > 0 ||
           (includeFx && std::ranges::count(kFxEnvelopeNames, name) > 0);
}

bool EnvelopeStatePatcher::SetEnvelopeState(std::string_view blockName, int value)
{
    m_stateValue = value;
    // The envelope is the outermost block of its own chunk, hence depth 1.
    return Notify({.depth = 1, .parent = blockName, .occurrence = kEveryOccurrence}) > 0;
}

void EnvelopeStatePatcher::NotifyChunkLine(ChunkPass& line, int)
{
    // The pass doesn't alter the walked text, so the test for "ARM" below still sees the line
    // after it was replaced.
    if (line.Is("VIS") || line.Is("ARM") || (line.Is("ACT") && !m_visOnly))
        line.ReplaceLine(fmt::format("{} {}\n", line.Tokens()[0], m_stateValue));
    // Only points follow.
    if (line.Is("ARM"))
        line.Stop();
}

std::optional<std::string> EnvelopeBlocksPatcher::GetTrackEnvelopes()
{
    std::string blocks;
    ParsePatchCore([&](ChunkPass& line) {
        // `PassBlock` moves the walk to the closing line, so the envelope's inner lines aren't
        // visited. A block without an end adds nothing.
        if (OpensEnvelope(line, /*includeFx=*/false))
            blocks += line.PassBlock().value_or(ChunkSpan{}).In(GetChunk());
    });
    return blocks.empty() ? std::nullopt : std::optional{std::move(blocks)};
}

bool EnvelopeBlocksPatcher::OffsetEnvelopePoints(double seconds)
{
    const auto movePoint = [&](ChunkPass& line) {
        if (!line.Is("PT") || !IsInEnvelope(line))
            return;
        // `ParseUnsignedToken` refuses a minus sign, so a point at "-1.5" counts as 0 and stays.
        // One at "2.5" moved by 1 second becomes "3.500000".
        const double time = ParseUnsignedToken(line.Tokens()[1]).value_or(0.0);
        if (time == 0.0)
            return;
        if (const auto text = FormatNumberToken(time + seconds, kTimeDecimals))
            line.WriteTokenLine(1, *text);
    };
    return ParsePatchCore(movePoint) > 0;
}

bool EnvelopeBlocksPatcher::RemoveEnvelopes()
{
    const auto remove = [](ChunkPass& line) {
        // Unlike `GetTrackEnvelopes`, this takes the envelopes of effects too.
        if (OpensEnvelope(line))
            line.ReplaceBlock("");
    };
    return ParsePatchCore(remove) > 0;
}

bool ArmEnvelopePatcher::ArmEnvelopes(Envelopes envelopes, Arming arming)
{
    m_envelopes = envelopes;
    m_arming = arming;
    return Notify() > 0;
}

void ArmEnvelopePatcher::NotifyChunkLine(ChunkPass& line, int)
{
    // Only a line of keyword and one value is touched.
    if (!line.Is("ARM") || line.Tokens().Count() != 2)
        return;
    if (!IsInEnvelope(line) || !IsAmong(line.Parent(), m_envelopes))
        return;
    // Toggling looks at each envelope by itself: 0 becomes 1 and anything else becomes 0, so a
    // mixed track stays mixed. A line that already has the wanted value doesn't count as a change.
    const bool arm =
        m_arming == Arming::Toggle ? line.Tokens().Int(1) == 0 : m_arming == Arming::Arm;
    line.WriteTokenLine(1, arm ? "1" : "0");
}

} // namespace orvik
