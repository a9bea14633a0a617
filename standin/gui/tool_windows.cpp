#include "gui/tool_windows.h"

namespace standin {
namespace {

constexpr Rect kKeyboardBounds{200, 300, 600, 180};

} // namespace

VirtualKeyboardWindow::VirtualKeyboardWindow(HWND owner)
    : Window{{.className = L"REAPERVirtualKeyboard",
              .title = "Virtual MIDI keyboard",
              .parent = owner,
              .style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE | WS_CLIPCHILDREN,
              .bounds = kKeyboardBounds}}
{
    // A guess: the real keyboard's octave field, as its text and id are known to the extension.
    CreateWindowExW(0, L"EDIT", L"C4", WS_CHILD | WS_VISIBLE | ES_READONLY, 8, 8, 48, 20, Handle(),
                    reinterpret_cast<HMENU>(static_cast<INT_PTR>(kOctaveFieldId)),
                    GetModuleHandleW(nullptr), nullptr);
}

} // namespace standin
