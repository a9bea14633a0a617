#include "core/host/god_mode_shortcuts.h"

#include "core/host/key_map.h"

#include <algorithm>

namespace orvik {
namespace {

constexpr int kShiftFlag = 4;
constexpr int kCtrlFlag = 8;
constexpr int kAltFlag = 16;

/// Added by the host to the keys of the navigation block.
constexpr int kExtendedKey = 0x8000;

struct CodeRange {
    int first;
    int last;

    constexpr bool Holds(int code) const { return code >= first && code <= last; }
};

/// MIDI messages, the wheel and gestures.
constexpr CodeRange kFlagsOfOtherDevices{128, 255};

constexpr CodeRange kWatchableKeys[] = {
    {0x08, 0x09},                               // Backspace, Tab
    {0x0D, 0x0D},                               // Enter
    {0x1B, 0x1B},                               // Esc
    {0x20, 0x20},                               // Space
    {0x30, 0x39},                               // digits
    {0x41, 0x5A},                               // letters
    {0x60, 0x7B},                               // numeric keypad, F1 to F12
    {0xBA, 0xC0},                               // punctuation
    {0xDB, 0xDE},                               // brackets, backslash, quote
    {kExtendedKey + 0x21, kExtendedKey + 0x28}, // Page Up, Page Down, End, Home, arrows
    {kExtendedKey + 0x2D, kExtendedKey + 0x2E}, // Insert, Delete
};

KeyBinding ToKeyBinding(const KeyMapBinding& shortcut)
{
    const int flags = shortcut.modifierFlags;
    const auto holdsKey = [&](CodeRange range) { return range.Holds(shortcut.keyCode); };
    const bool isWatchable =
        !kFlagsOfOtherDevices.Holds(flags) && std::ranges::any_of(kWatchableKeys, holdsKey);
    return {.virtualKey = isWatchable ? shortcut.keyCode & ~kExtendedKey : 0,
            .ctrl = (flags & kCtrlFlag) != 0,
            .alt = (flags & kAltFlag) != 0,
            .shift = (flags & kShiftFlag) != 0,
            .enabled = isWatchable};
}

} // namespace

std::vector<KeyBinding> LoadGodModeShortcuts()
{
    std::vector<KeyBinding> bindings;
    for (const KeyMapBinding& shortcut : FindKeyBindingsForCommand("_ORVIK_GMODE"))
        bindings.push_back(ToKeyBinding(shortcut));
    return bindings;
}

} // namespace orvik
