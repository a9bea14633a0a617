#include "gui/tool_windows.h"

#include "gui/palette.h"
#include "model/host.h"
#include "model/ini_file.h"

#include <fmt/format.h>

namespace standin {
namespace {

constexpr Rect kKeyboardBounds{200, 300, 600, 180};

/// As the user named it in the toolbar file, or as the host names it.
std::string ToolbarTitle(Host& host, int number)
{
    const IniFile menus{host.resources.Path() / "reaper-menu.ini"};
    if (const std::string* title = menus.Find(fmt::format("Floating toolbar {}", number), "title"))
        return *title;
    return host.localization.Translate(fmt::format("Toolbar {}", number).c_str(), "MENU_349");
}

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

FloatingToolbarWindow::FloatingToolbarWindow(Host& host, HWND owner, int number)
    : Window{{.className = L"REAPERToolbar",
              .title = ToolbarTitle(host, number),
              .parent = owner,
              .style = WS_POPUP | WS_CAPTION | WS_VISIBLE | WS_CLIPCHILDREN,
              .bounds = {100 + 150 * number, 100, 140, 60}}}
{}

LRESULT FloatingToolbarWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_COMMAND && LOWORD(wParam) == IDCANCEL) {
        DestroyWindow(Handle());
        return 0;
    }
    return Window::HandleMessage(message, wParam, lParam);
}

void FloatingToolbarWindow::Paint(Canvas& canvas)
{
    canvas.Fill(canvas.Area(), palette::kButton);
    canvas.Frame(canvas.Area(), palette::kDimText);
}

MixerWindow::MixerWindow(Host& host, HWND owner)
    : Window{{.className = L"REAPERmixerWnd",
              .title = host.localization.Translate("Mixer", "DLG_151"),
              .parent = owner,
              .style = WS_POPUP | WS_CAPTION | WS_VISIBLE | WS_CLIPCHILDREN,
              .bounds = {100, 400, 700, 240}}}
{}

void MixerWindow::Paint(Canvas& canvas)
{
    canvas.Fill(canvas.Area(), palette::kTrackPanel);
    canvas.Text(canvas.Area(), "Mixer", palette::kText, DT_CENTER);
}

} // namespace standin
