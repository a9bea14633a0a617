/*
 * Polls keys, cursor and idle time directly from Windows instead of following messages. The mask
 * test and the binding test both rest on IsKeyDown.
 */
#include "platform/win32/input.h"

namespace orvik {
namespace {

struct MaskedKey {
    InputKeyMask bit;
    int virtualKey;
};

// A requested bit without a row here, such as 128 in kAnyButtonOrModifier, is never reported.
constexpr MaskedKey kMaskedKeys[] = {
    {kLeftButton, VK_LBUTTON}, {kRightButton, VK_RBUTTON}, {kMiddleButton, VK_MBUTTON},
    {kCtrlKey, VK_CONTROL},    {kShiftKey, VK_SHIFT},      {kAltKey, VK_MENU},
    {kWindowsKey, VK_LWIN},
};

} // namespace

int TestMouseAndModifierKeys(int mask)
{
    int down = 0;
    for (const MaskedKey& key : kMaskedKeys) {
        // A mask of 12 while Ctrl and Alt are held gives 4: Alt was not asked for, and Shift is
        // not down.
        if ((mask & key.bit) && IsKeyDown(key.virtualKey))
            down |= key.bit;
    }
    return down;
}

bool IsKeyDown(int virtualKey)
{
    constexpr int kPressedSinceLastCall = 1;
    return (GetAsyncKeyState(virtualKey) & ~kPressedSinceLastCall) != 0;
}

bool IsKeyBindingDown(const KeyBinding& binding)
{
    return binding.enabled && IsKeyDown(binding.virtualKey) &&
           (!binding.ctrl || IsKeyDown(VK_CONTROL)) && (!binding.alt || IsKeyDown(VK_MENU)) &&
           (!binding.shift || IsKeyDown(VK_SHIFT));
}

std::optional<POINT> WndGetCursorPos()
{
    POINT screen;
    return GetCursorPos(&screen) ? std::optional{screen} : std::nullopt;
}

std::chrono::milliseconds GetUserIdleTime()
{
    LASTINPUTINFO input{.cbSize = sizeof input};
    // Both tick counts are unsigned 32-bit values, so the difference survives the wrap of the
    // clock: input at 0xFFFFFF00 and a clock of 0x100 give 512 ms.
    return std::chrono::milliseconds{GetLastInputInfo(&input) ? GetTickCount() - input.dwTime : 0};
}

HCURSOR LoadCursorById(int id)
{
    constexpr int kFirstSystemCursor = 32001;
    const HMODULE module = id < kFirstSystemCursor ? GetModuleHandleW(nullptr) : nullptr;
    return LoadCursorW(module, MAKEINTRESOURCEW(id));
}

} // namespace orvik
