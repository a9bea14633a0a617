#pragma once

// Selected items take their other look while an item press or God Mode asks for it. The theme's
// images are swapped only when the look changes, so that the swaps always alternate.
// Interface thread only.

namespace orvik {

enum class ItemLookReason : unsigned { ItemPress = 1, GodMode = 2 };

void WantOtherItemLook(ItemLookReason reason, bool wanted);

} // namespace orvik
