#pragma once

#include "model/project/effect.h"

namespace standin {

/// Appends the chain as a block that opens with `keyword`, unless it never had one and is empty.
void AppendEffectChain(Lines& lines, std::string_view keyword, const EffectChain& chain);

/// Replaces the chain by that of `block`; null empties it.
void ReadEffectChain(EffectChain& chain, const Chunk* block);

} // namespace standin
