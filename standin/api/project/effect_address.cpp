#include "api/project/effect_address.h"

namespace standin {
namespace {

template <class Owner>
EffectAddress EffectOn(Owner* owner, int index)
{
    if (!owner)
        return {};
    return {&owner->OwningProject(), &owner->effects, owner->effects.At(index)};
}

} // namespace

EffectAddress ResolveEffect(MediaTrack* track, int index)
{
    return EffectOn(Resolve(track), index);
}

EffectAddress ResolveEffect(MediaItem_Take* take, int index)
{
    return EffectOn(Resolve(take), index);
}

} // namespace standin
