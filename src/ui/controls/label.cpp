/*
 * Shows static text, and announces each change of text or color through `ExecuteCommand` before
 * applying it, so that an overriding subclass hears of it first.
 */
#include "ui/controls/label.h"

#include "platform/win32/device_context.h"

#include <fmt/format.h>

namespace orvik {

WinLabel::WinLabel(DialogWindow& parent, std::string_view text, bool rightAligned)
    : WinControl{parent}
{
    // A static control reports clicks only with SS_NOTIFY.
    const DWORD style = rightAligned ? SS_RIGHT : SS_NOTIFY;
    CreateNativeWindow({L"STATIC", text, style, {.width = 10, .height = 10}});
}

void WinLabel::SetText(std::string_view text)
{
    ExecuteCommand(fmt::format("SetText:{}", text));
    WinControl::SetText(text);
}

void WinLabel::SetTextColor(COLORREF color)
{
    m_textColor = color;
    // Pure red, 0x0000FF as a COLORREF, is sent as "SetTextColor:255,0,0".
    ExecuteCommand(
        fmt::format("SetTextColor:{},{},{}", GetRValue(color), GetGValue(color), GetBValue(color)));
    if (Handle())
        ::SetTextColor(WindowContext{Handle()}.Get(), color);
}

bool WinLabel::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    return IsOwnCommand(message, wParam, lParam, STN_CLICKED) && CallIfSet(onClick);
}

} // namespace orvik
