/*
 * Resolves an owner's handle, then lets its effect chain locate the index, with one template
 * serving tracks and takes.
 */
#include "api/project/effect_address.h"

namespace standin {
namespace {

template <class Owner>
EffectAddress EffectOn(Owner* owner, int index)
{
    if (!owner)
        return {};
    const ChainPlace place = owner->effects.Locate(index);
    // `project` is set even when no effect is found, so callers must test the address itself.
    return {&owner->OwningProject(), place.chain,
            place.chain ? place.chain->At(place.position) : nullptr};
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
