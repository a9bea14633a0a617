/*
 * Shows the end of the host's console text in a read-only edit control that fills a popup window.
 * ShowLatest replaces the whole text from host_.console each time, so the window keeps no text
 * state of its own, and each WM_SIZE fits the control again.
 */
#include "gui/console_window.h"

#include "gui/wide.h"
#include "model/host.h"

namespace standin {
namespace {

constexpr Rect kBounds{0, 648, 1024, 120};
constexpr INT_PTR kTextId = 1177;

/// Only the end is shown, so that printing stays cheap however much has been printed.
constexpr std::size_t kShownBytes = 4096;

// An edit control breaks lines at a carriage return and line feed, so "a\nb" has to become
// "a\r\nb".
std::string WithWindowsLineEnds(std::string_view text)
{
    std::string converted;
    for (const char c : text) {
        if (c == '\n')
            converted += '\r';
        converted += c;
    }
    return converted;
}

} // namespace

ConsoleWindow::ConsoleWindow(Host& host, HWND owner)
    : Window{{.className = L"REAPERConsole",
              .title = host.localization.Translate("ReaScript console output", "DLG_437"),
              .parent = owner,
              .style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_CLIPCHILDREN,
              .bounds = kBounds}},
      host_{host},
      text_{CreateWindowExW(
          0, L"EDIT", L"", WS_CHILD | WS_VISIBLE | WS_VSCROLL | ES_MULTILINE | ES_READONLY, 0, 0, 0,
          0, Handle(), reinterpret_cast<HMENU>(kTextId), GetModuleHandleW(nullptr), nullptr)}
{
    SendMessageW(text_, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)),
                 FALSE);
    // The control is created without a size, after the window itself, so the first fit is made by
    // hand.
    FitText();
}

void ConsoleWindow::ShowLatest()
{
    std::string_view text = host_.console;
    // Of 10000 bytes the first 5904 are dropped. The inner minimum keeps a shorter text whole, as
    // the unsigned subtraction then gives 0.
    text.remove_prefix(text.size() - std::min(text.size(), kShownBytes));
    SetWindowTextW(text_, ToWide(WithWindowsLineEnds(text)).c_str());
    ShowWindow(Handle(), SW_SHOWNOACTIVATE);
}

LRESULT ConsoleWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_SIZE)
        FitText();
    return Window::HandleMessage(message, wParam, lParam);
}

void ConsoleWindow::FitText() const
{
    const Rect area = ClientAreaOf(Handle());
    MoveWindow(text_, 0, 0, area.width, area.height, TRUE);
}

} // namespace standin
