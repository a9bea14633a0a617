/*
 * Hands mouse modifier settings to the host one by one, in the order given, and keeps no copy of
 * them.
 */
#include "arrange/mouse_modifiers.h"

#include "platform/reaper/functions.h"

namespace orvik {

void SetMouseModifier(const MouseModifierSetting& setting)
{
    reaper::SetMouseModifier(setting.context, setting.flags, setting.action);
}

void SetMouseModifiers(std::span<const MouseModifierSetting> settings)
{
    for (const MouseModifierSetting& setting : settings)
        SetMouseModifier(setting);
}

} // namespace orvik
