#pragma once

#include "model/project/item.h"

namespace standin {

[[nodiscard]] Chunk WriteItem(const Item& item);

/// Replaces the item's state; its takes keep their handles where they can. The caller puts the item
/// back in order among its track's.
void ReadItem(Item& item, const Chunk& block);

} // namespace standin
