/*
 * Keeps the host's virtual keyboard open but unseen, and moves its octave by editing the text of
 * its octave field. The keyboard is found by its exact title each time, so no handle is kept
 * between calls. The text arithmetic is separate from the windows in ShiftOctaveText.
 */
#include "workspace/virtual_keyboard.h"

#include "base/parse.h"
#include "core/host/wait_for_window.h"
#include "core/plugin_record.h"
#include "platform/reaper/commands.h"
#include "platform/win32/wide_text.h"
#include "platform/win32/window_geometry.h"
#include "platform/win32/window_search.h"
#include "ui/window_layering.h"

#include <algorithm>

namespace orvik {
namespace {

constexpr int kVirtualKeyboardOctave = 40345;
constexpr int kOctaveFieldId = 1239;

/// What the keyboard's field answers to once its text changed.
constexpr WPARAM kOctaveFieldChanged = 0x04000473;

constexpr int kLowestOctave = -1;
constexpr int kHighestOctave = 9;

HWND FindVirtualKeyboard()
{
    return FindHostWindowByTitle(TitleMatch::Exact, kVirtualKeyboardTitle);
}

void ShiftOctave(int steps)
{
    reaper::Main_OnCommand(kVirtualKeyboardOctave, 0);
    // Without a keyboard window or field there is nothing to edit, and the shift is dropped
    // silently.
    const HWND field = GetDlgItem(FindVirtualKeyboard(), kOctaveFieldId);
    if (!field)
        return;
    const std::optional<std::string> text = ShiftOctaveText(ReadWindowText(field), steps);
    if (!text)
        return;
    WriteWindowText(field, *text);
    SendMessageW(field, WM_COMMAND, kOctaveFieldChanged, reinterpret_cast<LPARAM>(field));
}

} // namespace

std::optional<std::string> ShiftOctaveText(std::string_view field, int steps)
{
    if (field.empty())
        return std::nullopt;
    // Only what follows the first character is read, and the result is written with a C: "C4" and
    // 1 step give "C5". The clamp makes "C9" stay "C9" going up, and "C-1" stay "C-1" going down.
    const std::optional<int> octave = ParseWholeInt(field.substr(1));
    if (!octave)
        return std::nullopt;
    return "C" + std::to_string(std::clamp(*octave + steps, kLowestOctave, kHighestOctave));
}

void ShowVirtualKeyboardTranslucent(bool open)
{
    SwitchCommand(HostCommand::ToggleKeysToVirtualKeyboard, true);
    if (open)
        SwitchCommand(HostCommand::ToggleVirtualKeyboard, true);
    // The window may appear some time after the command, so it is waited for, up to the time
    // limit.
    const HWND keyboard = WaitForWindow(kWindowTimeout, FindVirtualKeyboard);
    if (!keyboard)
        return;

    // Docked, its root is the main window, which must stay visible.
    if (GetAncestor(keyboard, GA_ROOT) != g_MainWindow)
        SetWindowOpacity(keyboard, "A", 0.0);
    RECT main{};
    // Shrunk to one pixel, 3 pixels right of the main window's edge, so that it covers nothing
    // there.
    if (GetWindowRect(g_MainWindow, &main))
        SetWindowPos(keyboard, nullptr, main.right + 3, main.top, 1, 1, kKeepZOrder);
}

void VirtualKeyboardOctaveUp()
{
    ShiftOctave(1);
}

void VirtualKeyboardOctaveDown()
{
    ShiftOctave(-1);
}

} // namespace orvik
