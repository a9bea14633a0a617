/*
 * Checks which keys count as held: shortcuts loaded from reaper-kb.ini are matched against keys
 * pressed through the test support, and mouse and modifier state is read back as a bit mask.
 */
#include "core/host/god_mode_shortcuts.h"
#include "platform/win32/input.h"
#include "tests/support/window_test.h"

namespace orvik {
namespace {

using standin::HeldKeys;
using HeldKeysTest = standin::WindowTest;

TEST_F(HeldKeysTest, AShortcutIsHeldOnlyWithEveryModifierThatItNames)
{
    // Flags 9 are 1 + 8, a virtual key with Ctrl, and 13 adds 4 for Shift, so Ctrl+G without Shift
    // must not match the second line.
    WriteResourceFile("reaper-kb.ini", "KEY 9 65 _ORVIK_GMODE 0\r\nKEY 13 71 _ORVIK_GMODE 0\r\n");
    const std::vector<KeyBinding> bindings = LoadGodModeShortcuts();
    const auto holds = [&](std::initializer_list<int> keys) {
        const HeldKeys held{keys};
        return std::ranges::any_of(bindings, IsKeyBindingDown);
    };
    EXPECT_TRUE(holds({VK_CONTROL, 'A'}));
    EXPECT_FALSE(holds({'A'}));
    EXPECT_FALSE(holds({VK_CONTROL}));
    EXPECT_FALSE(holds({VK_CONTROL, 'G'}));
    EXPECT_TRUE(holds({VK_CONTROL, VK_SHIFT, 'G'}));
}

TEST_F(HeldKeysTest, ReportsOnlyRequestedKeysThatAreStillDown)
{
    standin::TapKey(VK_CONTROL);
    EXPECT_FALSE(IsAnyButtonOrModifierDown());

    const HeldKeys held{VK_CONTROL, VK_SHIFT};
    standin::PressMouse(standin::MouseButton::Middle);
    // Shift and the middle button are down too, but the mask lets only Ctrl's 4 through.
    EXPECT_EQ(TestMouseAndModifierKeys(kCtrlKey | kAltKey), 4);
    EXPECT_EQ(TestMouseAndModifierKeys(kAnyButtonOrModifier), 4 + 8 + 64);
}

} // namespace
} // namespace orvik
