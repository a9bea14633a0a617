/*
 * Holds the one list of plug-ins, filled with the stock ones on first use, looks them up by name
 * or file, and turns a type into the state of a new effect, which EffectChain::Insert can take.
 */
#include "model/project/effect_catalog.h"

#include "model/project/base64.h"
#include "model/project/tokens.h"

#include <fmt/format.h>

namespace standin {
namespace {

std::string_view WithoutKind(std::string_view name)
{
    const std::size_t colon = name.find(": ");
    return colon == std::string_view::npos ? name : name.substr(colon + 2);
}

Chunk PluginBlock(const EffectType& type)
{
    if (type.isContainer)
        return Chunk{"<CONTAINER Container \"\""};
    if (type.name.starts_with("JS: "))
        return Chunk{fmt::format("<JS {} \"\"", QuoteToken(type.file))};
    return Chunk{fmt::format("<VST {} {} 0 \"\" 0", QuoteToken(type.name), QuoteToken(type.file)),
                 EncodeBase64("The plug-in's own state.\n")};
}

} // namespace

std::vector<EffectType>& InstalledEffects()
{
    static std::vector<EffectType> types = StockEffects();
    return types;
}

// The first match in list order wins. The pointer leads into the shared vector, so a rescan or
// another addition can invalidate it.
const EffectType* FindInstalledEffect(std::string_view name)
{
    for (const EffectType& type : InstalledEffects()) {
        if (type.name == name || WithoutKind(type.name) == name || type.file == name)
            return &type;
    }
    return nullptr;
}

EffectState Instantiate(const EffectType& type)
{
    EffectState state;
    state.name = type.name;
    state.block = PluginBlock(type);
    state.parameters = type.parameters;
    state.isContainer = type.isContainer;
    // These three stay last and in this order, since Effect::BypassParameter counts back from the
    // end.
    state.parameters.push_back({"Bypass", 0});
    state.parameters.push_back({"Wet", 1});
    state.parameters.push_back({"Delta", 0});
    return state;
}

} // namespace standin
