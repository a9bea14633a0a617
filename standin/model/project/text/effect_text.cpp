/*
 * Turns a chain of effects into chunk lines and back. Reading splits the chain's block into header
 * lines and one part per effect, matches the parts to the effects already there, then fills the
 * effects from their parts; writing emits the header, then the effects in order. Containers make
 * both directions recursive, since a container's block is itself a chain. Our own parameter state
 * is written after that inner chain, so reading has to take it off the end of the block before the
 * inner chain is read.
 */
#include "model/project/text/effect_text.h"

#include "model/project/base64.h"
#include "model/project/effect_catalog.h"
#include "model/project/lists.h"
#include "model/project/text/envelope_text.h"
#include "model/project/text/line_format.h"
#include "model/project/text/reuse.h"

#include <fmt/format.h>

namespace standin {
namespace {

const LineFormat<EffectState> kBypassFormat{
    "BYPASS 0 0 0", {{1, &EffectState::bypassed}, {2, &EffectState::offline}}};

// AppendEffect looks up the FXID line without checking that it was found, so that entry must stay
// Written::Always.
const BlockFormat<EffectState> kTailFormat{
    {"FLOATPOS 0 0 0 0"},
    {"FXID {}", {{1, &EffectState::guid}}},
    {"WAK 0 0"},
};

const BlockFormat<EffectChain> kHeaderFormat{{"SHOW 0"}, {"LASTSEL 0"}, {"DOCKED 0"}};

// A real plug-in's state is its own secret. Ours is one more run of base64 lines at the end of its
// block, behind a line that decodes to this mark.
constexpr std::string_view kStateMark = "stand-in state";

/// The lines of one effect in a chain.
struct EffectPart {
    // Includes the BYPASS line and any block after the plug-in's. The pointers below reach into
    // the block that was split, so it must outlive the part.
    Lines lines;
    const Chunk* plugin = nullptr;
    std::vector<const Chunk*> envelopes;
};

// Works from the opening line alone, so that reading and writing start from the same defaults; the
// saved state holds only differences from them.
EffectState DefaultState(const Chunk& plugin)
{
    const std::string name{Tokens{plugin.line}.Text(1)};
    if (const EffectType* type = FindInstalledEffect(name))
        return Instantiate(*type);
    return Instantiate({plugin.Keyword() == "<JS" ? "JS: " + name : name, name, {}});
}

Lines WritePluginState(const Effect& effect)
{
    const EffectState defaults = DefaultState(effect.block);
    Chunk state{"<STATE"};
    for (int i = 0; i < CountOf(effect.parameters); ++i) {
        const double value = effect.Parameter(i)->value;
        const EffectParameter* initial = ElementAt(defaults.parameters, i);
        // A parameter equal to its default is left out: with a default of 0.5, 0.5 writes nothing,
        // while 0.7 at index 3 writes "PARAMETER 3 0.7". One that the defaults lack is written
        // whatever its value. The bypass parameter is skipped because the BYPASS line carries that
        // flag.
        if (i != effect.BypassParameter() && (!initial || initial->value != value))
            state.children.emplace_back(fmt::format("PARAMETER {} {}", i, value));
    }
    AppendExtensionKeys(state.children, "<SETTINGS", effect.settings);
    if (state.children.empty())
        return {};
    Lines lines = EncodeBase64(kStateMark);
    Append(lines, EncodeBase64(ChunkText(state)));
    return lines;
}

/// Applies our state at the end of the effect's block, and takes it out of the block.
void ReadPluginState(Effect& effect)
{
    Lines& lines = effect.block.children;
    const auto mark = std::ranges::find(lines, EncodeBase64(kStateMark).front().line, &Chunk::line);
    if (mark == lines.end())
        return;
    // Everything after the mark counts as state. If it does not parse, the empty chunk leaves the
    // defaults in place.
    const Chunk state = ParseChunk(DecodeBase64({mark + 1, lines.end()})).value_or(Chunk{});
    // Left in, these lines would be followed by a second copy on writing, and in a container they
    // would be read as part of its chain.
    lines.erase(mark, lines.end());
    for (const Chunk& child : state.children) {
        const Tokens tokens{child.line};
        if (child.IsBlock())
            effect.settings = ReadExtensionKeys(child);
        else
            effect.SetParameter(tokens.Integer(1), tokens.Number(2));
    }
}

void AppendEffect(Lines& lines, const Effect& effect);

/// A container's block holds its chain.
Chunk WritePluginBlock(const Effect& effect)
{
    Chunk block = effect.block;
    if (effect.contents) {
        block.children = WriteLines(*effect.contents, kHeaderFormat, effect.contents->header);
        for (const auto& inner : effect.contents->effects)
            AppendEffect(block.children, *inner);
    }
    Append(block.children, WritePluginState(effect));
    return block;
}

void AppendEffect(Lines& lines, const Effect& effect)
{
    Lines tail = effect.lines;
    const Chunk* bypass = FindLine(tail, kBypassFormat.Keyword());
    // `bypass` points into `tail`, so its line has to be used before RemoveLines drops it.
    lines.emplace_back(WriteLine<EffectState>(effect, kBypassFormat, bypass ? bypass->line : ""));
    RemoveLines(tail, kBypassFormat.Keyword());

    lines.push_back(WritePluginBlock(effect));

    tail = WriteLines<EffectState>(effect, kTailFormat, std::move(tail));
    // Envelopes go directly after the identity, which gives FLOATPOS, FXID, envelopes, WAK.
    const auto afterIdentity = std::ranges::find(tail, "FXID", &Chunk::Keyword) + 1;
    lines.insert(lines.end(), tail.begin(), afterIdentity);
    AppendEnvelopes(lines, effect.envelopes);
    lines.insert(lines.end(), afterIdentity, tail.end());
}

std::vector<EffectPart> SplitChain(const Chunk& block, Lines& header)
{
    std::vector<EffectPart> parts;
    for (const Chunk& child : block.children) {
        const std::string_view keyword = child.Keyword();
        const bool isEnvelope = keyword == "<PARMENV";
        // Only the first effect of a chain can begin without a BYPASS line, at its block. A later
        // block with no BYPASS before it stays with the part that is open.
        if (keyword == kBypassFormat.Keyword() || (parts.empty() && child.IsBlock() && !isEnvelope))
            parts.emplace_back();

        if (parts.empty())
            header.push_back(child);
        else if (isEnvelope)
            parts.back().envelopes.push_back(&child);
        else if (child.IsBlock() && !parts.back().plugin)
            parts.back().plugin = &child;
        else
            parts.back().lines.push_back(child);
    }
    std::erase_if(parts, [](const EffectPart& part) { return !part.plugin; });
    return parts;
}

void ReadEffect(Effect& effect, const EffectPart& part, EnvelopeOwner owner)
{
    EffectState& state = effect;
    // The defaults must come first, since the lines and the saved state set only the values that
    // they name.
    state = DefaultState(*part.plugin);
    state.block = *part.plugin;
    state.lines = part.lines;
    ReadLines(state, {kBypassFormat}, state.lines);
    ReadLines(state, kTailFormat, state.lines);
    effect.SetBypassed(effect.bypassed);
    ReadPluginState(effect);
    if (effect.isContainer) {
        if (!effect.contents)
            effect.contents = std::make_unique<EffectChain>();
        // Passed on before `owner.effect` is set below, so the inner chain gets the same owner as
        // the outer one.
        effect.contents->owner = owner;
        ReadEffectChain(*effect.contents, &effect.block);
        // The chain now lives in `contents`, from which WritePluginBlock builds these lines anew.
        effect.block.children.clear();
    }

    owner.effect = &effect;
    ReadEnvelopes(effect.envelopes, owner, part.envelopes);
}

} // namespace

void AppendEffectChain(Lines& lines, std::string_view keyword, const EffectChain& chain)
{
    if (chain.effects.empty() && chain.header.empty())
        return;
    Chunk block{std::string{keyword}, WriteLines(chain, kHeaderFormat, chain.header)};
    for (const auto& effect : chain.effects)
        AppendEffect(block.children, *effect);
    lines.push_back(std::move(block));
}

void ReadEffectChain(EffectChain& chain, const Chunk* block)
{
    chain.header.clear();
    // The parts point into `block`, so it must stay unchanged until the loop below is done.
    // ReadEffect keeps to this by clearing a container's block only after the inner chain is read.
    const std::vector<EffectPart> parts =
        block ? SplitChain(*block, chain.header) : std::vector<EffectPart>{};

    std::vector<std::optional<Guid>> identities;
    identities.reserve(parts.size());
    for (const EffectPart& part : parts)
        identities.push_back(IdentityIn(part.lines, "FXID"));
    chain.effects = Reuse(chain.effects, identities);

    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (!chain.effects[i])
            chain.effects[i] = std::make_unique<Effect>();
        ReadEffect(*chain.effects[i], parts[i], chain.owner);
    }
}

} // namespace standin
