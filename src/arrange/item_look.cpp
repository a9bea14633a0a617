/*
 * Keeps one bit per reason; with both set, withdrawing one swaps nothing, as the images change
 * back only when none is left.
 */
#include "arrange/item_look.h"

#include "theme/item_images.h"

namespace orvik {
namespace {

unsigned g_Reasons = 0;

} // namespace

void WantOtherItemLook(ItemLookReason reason, bool wanted)
{
    const bool wasSwitched = g_Reasons != 0;
    const auto bit = static_cast<unsigned>(reason);
    g_Reasons = wanted ? g_Reasons | bit : g_Reasons & ~bit;
    if ((g_Reasons != 0) != wasSwitched)
        SwitchItemBackgroundImages(!wasSwitched);
}

} // namespace orvik
