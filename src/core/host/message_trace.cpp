#include "core/host/message_trace.h"

#include "core/console.h"
#include "platform/win32/message_names.h"
#include "platform/win32/wide_text.h"
#include "platform/win32/window_search.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <span>

#include <windowsx.h>

namespace orvik {
namespace {

constexpr UINT kFrequentMessages[] = {
    WM_PAINT, WM_ERASEBKGND,  WM_SETCURSOR,      WM_NCHITTEST, WM_NCPAINT,
    WM_TIMER, WM_CTLCOLORDLG, WM_CTLCOLORSTATIC, WM_MOUSEMOVE,
};

struct Label {
    std::uint64_t value;
    std::string_view text;
};

constexpr Label kSystemCommands[] = {
    {SC_MINIMIZE, " (MINIMIZE)"},
    {SC_MAXIMIZE, " (MAXIMIZE)"},
    {SC_CLOSE, " (CLOSE)"},
    {SC_RESTORE, " (RESTORE)"},
};

constexpr Label kMouseKeys[] = {
    {MK_LBUTTON, "LBUTTON "}, {MK_RBUTTON, "RBUTTON "}, {MK_MBUTTON, "MBUTTON "},
    {MK_CONTROL, "CTRL "},    {MK_SHIFT, "SHIFT "},
};

constexpr Label kKeystrokeFlags[] = {
    {KF_EXTENDED, ", EXT"},
    {KF_ALTDOWN, ", ALT"},
    {KF_REPEAT, ", PREV"},
    {KF_UP, ", UP"},
};

std::string Hex(std::uint64_t value)
{
    return fmt::format("0x{:04X}", value);
}

std::string NameSetBits(std::uint64_t bits, std::span<const Label> labels)
{
    std::string names;
    for (const Label& label : labels) {
        if (bits & label.value)
            names += label.text;
    }
    return names;
}

template <typename Parameter>
std::string DescribeNumber(Parameter value)
{
    return value == 0 ? "" : fmt::format("{} ({})", Hex(value), value);
}

std::string DescribeHandle(std::string_view kind, LPARAM handle)
{
    return handle == 0 ? "" : fmt::format("{}: {}", kind, Hex(handle));
}

std::string DescribeCharacter(WPARAM code)
{
    if (code < ' ' || code > '~')
        return "CHAR: " + Hex(code);
    return fmt::format("CHAR: '{}' ({})", static_cast<char>(code), Hex(code));
}

std::string DescribeSystemCommand(WPARAM wParam)
{
    constexpr WPARAM kTypeBits = 0xFFF0;
    const WPARAM type = wParam & kTypeBits;
    const Label* label = std::ranges::find(kSystemCommands, type, &Label::value);
    return fmt::format("SC_TYPE: {}{}", Hex(type),
                       label != std::end(kSystemCommands) ? label->text : "");
}

std::string DescribeMouseKeys(WPARAM keys)
{
    const std::string names = NameSetBits(keys, kMouseKeys);
    return "KEYS: " + (names.empty() ? "NONE" : names);
}

std::string DescribeKeystroke(LPARAM lParam)
{
    return fmt::format("REPEAT: {}, SCAN: {}{}", LOWORD(lParam), Hex(LOBYTE(HIWORD(lParam))),
                       NameSetBits(HIWORD(lParam), kKeystrokeFlags));
}

std::string DescribeNotification(const NMHDR* header)
{
    if (!header)
        return {};
    return fmt::format("NMHDR: hwndFrom={}, idFrom={}, code={}",
                       Hex(reinterpret_cast<std::uintptr_t>(header->hwndFrom)), header->idFrom,
                       header->code);
}

} // namespace

void LogWindowMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (std::ranges::count(kFrequentMessages, message) > 0)
        return;
    std::string line = MessageName(message);
    if (const std::string text = DescribeWParam(message, wParam); !text.empty())
        line += " | WPARAM: " + text;
    if (const std::string text = DescribeLParam(message, lParam); !text.empty())
        line += " | LPARAM: " + text;
    PrintToConsole(line + '\n');
}

std::string DescribeWParam(UINT message, WPARAM wParam)
{
    switch (message) {
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_SYSKEYDOWN:
    case WM_SYSKEYUP: return "VK_CODE: " + Hex(wParam);
    case WM_CHAR:
    case WM_SYSCHAR: return DescribeCharacter(wParam);
    case WM_COMMAND: return fmt::format("CMD_ID: {}, NOTIFY: {}", LOWORD(wParam), HIWORD(wParam));
    case WM_SYSCOMMAND: return DescribeSystemCommand(wParam);
    case WM_TIMER: return fmt::format("TIMER_ID: {}", wParam);
    case WM_HSCROLL:
    case WM_VSCROLL: return fmt::format("SCROLL_CODE: {}, POS: {}", LOWORD(wParam), HIWORD(wParam));
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP: return DescribeMouseKeys(wParam);
    default: return DescribeNumber(wParam);
    }
}

std::string DescribeLParam(UINT message, LPARAM lParam)
{
    if (message >= WM_MOUSEMOVE && message <= WM_MBUTTONDBLCLK)
        return fmt::format("POS: ({}, {})", LOWORD(lParam), HIWORD(lParam));

    switch (message) {
    case WM_MOVE: return fmt::format("POS: ({}, {})", GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
    case WM_SIZE: return fmt::format("SIZE: ({} x {})", LOWORD(lParam), HIWORD(lParam));
    case WM_PAINT: return DescribeHandle("HDC", lParam);
    case WM_NOTIFY: return DescribeNotification(reinterpret_cast<const NMHDR*>(lParam));
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_CHAR:
    case WM_SYSKEYDOWN:
    case WM_SYSKEYUP:
    case WM_SYSCHAR: return DescribeKeystroke(lParam);
    case WM_COMMAND: return DescribeHandle("HWND", lParam);
    case WM_TIMER: return DescribeHandle("TIMERPROC", lParam);
    default: return DescribeNumber(lParam);
    }
}

void PrintWindowTitleAndClass(HWND window)
{
    constexpr std::size_t kLongest = 255;
    const WindowTitle title{window, kLongest};
    const std::string className = ReadClassName(window);
    PrintToConsole(fmt::format("windowTitle {} className {}\n", title.Text(),
                               std::string_view{className}.substr(0, kLongest)));
}

} // namespace orvik
