/*
 * Keeps an effect's parameters and bypass state in step, and finds, inserts and walks effects in
 * chains that nest through containers. Find goes through Locate, which turns one number into a
 * chain and a position, and At then rejects a position that holds no effect. A chain hands its
 * owner down to new containers and envelopes, so the owner must be set before they are made.
 */
#include "model/project/effect.h"

#include "model/project/lists.h"

#include <fmt/format.h>

namespace standin {
namespace {

// The plug-in's own parameters vary in number, so Bypass is counted from the end: with five of
// them, eight in all, it is index 5.
constexpr int kBypassFromEnd = 3;

} // namespace

double EffectParameter::Normalized() const
{
    const double width = range.maximum - range.minimum;
    return width != 0 ? (value - range.minimum) / width : 0;
}

const std::string& Effect::ShownName() const
{
    const auto renamed = settings.find("renamed_name");
    return renamed != settings.end() && !renamed->second.empty() ? renamed->second : name;
}

bool Effect::IsInstrument() const
{
    // "VST3i" ends in i and "VST" does not. The plug-in's own name is tested, so renaming has no
    // effect.
    return std::string_view{name}.substr(0, name.find(':')).ends_with('i');
}

int Effect::BypassParameter() const
{
    return CountOf(parameters) - kBypassFromEnd;
}

const EffectParameter* Effect::Parameter(int index) const
{
    return ElementAt(parameters, index);
}

bool Effect::SetParameter(int index, double value)
{
    EffectParameter* parameter = ElementAt(parameters, index);
    if (!parameter)
        return false;
    // A range may run downwards, and std::clamp needs its bounds in order.
    const auto [lowest, highest] = std::minmax(parameter->range.minimum, parameter->range.maximum);
    parameter->value = std::clamp(value, lowest, highest);
    if (index == BypassParameter())
        bypassed = parameter->value >= 0.5;
    return true;
}

void Effect::SetBypassed(bool on)
{
    SetParameter(BypassParameter(), on ? 1 : 0);
}

Envelope* Effect::FindParameterEnvelope(int parameter) const
{
    const auto found = std::ranges::find(envelopes, parameter, &Envelope::Parameter);
    return found != envelopes.end() ? found->get() : nullptr;
}

Effect* EffectChain::At(int index) const
{
    return ObjectAt(effects, index);
}

int EffectChain::IndexOf(const Effect& effect) const
{
    return IndexIn(effects, effect);
}

// Digits are read from the lowest. Take two effects here, the second a container of three, and
// address the flag plus 5: the base is 3, 5 % 3 = 2 picks the container, 5 / 3 = 1 goes on inside,
// and 1 is within base 4, so the place is position 0 there. A plain index comes back unchecked.
ChainPlace EffectChain::Locate(int index)
{
    if (index < kInsideContainers)
        return {this, index};

    // The last digit may equal its base: the place after a container's last effect.
    long long rest = index - kInsideContainers;
    EffectChain* chain = this;
    for (;;) {
        const long long base = chain->Count() + 1LL;
        if (rest <= base)
            return rest >= 1 ? ChainPlace{chain, static_cast<int>(rest - 1)} : ChainPlace{};
        const Effect* container = chain->At(static_cast<int>(rest % base) - 1);
        if (!container || !container->contents)
            return {};
        chain = container->contents.get();
        rest /= base;
    }
}

Effect* EffectChain::Find(int index)
{
    const ChainPlace place = Locate(index);
    return place.chain ? place.chain->At(place.position) : nullptr;
}

Effect& EffectChain::Insert(int index, EffectState state)
{
    auto effect = std::make_unique<Effect>();
    // Assigning only the base part leaves the window flag, envelopes and contents at their
    // defaults.
    static_cast<EffectState&>(*effect) = std::move(state);
    if (effect->isContainer) {
        effect->contents = std::make_unique<EffectChain>();
        effect->contents->owner = owner;
    }
    return **effects.insert(effects.begin() + std::clamp(index, 0, Count()), std::move(effect));
}

void EffectChain::CollectPresentEnvelopes(std::vector<Envelope*>& present) const
{
    for (const auto& effect : effects) {
        CollectPresent(effect->envelopes, present);
        if (effect->contents)
            effect->contents->CollectPresentEnvelopes(present);
    }
}

Envelope& EffectChain::EnsureParameterEnvelope(Effect& effect, int parameter) const
{
    if (Envelope* existing = effect.FindParameterEnvelope(parameter))
        return *existing;

    const ValueRange range = effect.Parameter(parameter)->range;
    // Envelope::Parameter and Envelope::Range read these tokens back by position, so their order
    // is fixed.
    Envelope& envelope = *effect.envelopes.emplace_back(std::make_unique<Envelope>(
        EnvelopeOwner{.track = owner.track, .take = owner.take, .effect = &effect},
        fmt::format("<PARMENV {} {} {} {}", parameter, range.minimum, range.maximum,
                    range.centre)));
    envelope.listed = envelope.active = envelope.visible = true;
    envelope.Changed();
    return envelope;
}

} // namespace standin
