#pragma once

#include <span>

// The host's mouse modifiers: what a gesture does in a context, by the modifier keys held (the
// host's flags: 1 Shift, 2 Ctrl, 4 Alt, summed). The actions are the host's own texts.

namespace orvik {

struct MouseModifierSetting {
    const char* context;
    int flags;
    const char* action;
};

void SetMouseModifiers(std::span<const MouseModifierSetting> settings);
void SetMouseModifier(const MouseModifierSetting& setting);

} // namespace orvik
