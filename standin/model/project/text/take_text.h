#pragma once

#include "model/project/take.h"

namespace standin {

/// Appends the take's lines, without a "TAKE" line. The first take's hold the item's volume.
void AppendTake(Lines& lines, const Take& take, bool isFirst);

/// Replaces the take's state by that of its lines in an item chunk.
void ReadTake(Take& take, const std::vector<const Chunk*>& lines);

} // namespace standin
