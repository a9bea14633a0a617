#pragma once

#include <string>

namespace standin {

/// A black 32 x 32 cursor as a ".cur" file holds it. The hot spot tells one from another.
std::string MakeCursorFile(int hotSpotX = 16, int hotSpotY = 16);

} // namespace standin
