#pragma once

#include "api/project/arguments.h"

namespace standin {

/// An effect as a host function names it: by its owner's handle and an index.
struct EffectAddress {
    explicit operator bool() const { return effect != nullptr; }

    Project* project = nullptr;
    /// The list that holds the effect.
    EffectChain* chain = nullptr;
    Effect* effect = nullptr;
};

[[nodiscard]] EffectAddress ResolveEffect(MediaTrack* track, int index);
[[nodiscard]] EffectAddress ResolveEffect(MediaItem_Take* take, int index);

} // namespace standin
