/*
 * Wraps the native EDIT class as a one-line field and hands its change and focus reports to
 * callbacks.
 */
#include "ui/controls/line_edit.h"

namespace orvik {

WinLineEdit::WinLineEdit(DialogWindow& parent, std::string_view text) : WinControl{parent}
{
    constexpr WPARAM kNoLimit = 0;
    CreateNativeWindow({L"EDIT", {}, ES_AUTOHSCROLL, {.x = 5, .width = 30, .y = 5, .height = 20}});
    // Zero makes an edit control accept its largest length instead of its default limit.
    Send(EM_SETLIMITTEXT, kNoLimit);
    SetText(text);
}

void WinLineEdit::SelectAll()
{
    if (!Handle())
        return;
    SetFocus(Handle());
    // The range from 0 to -1 means the whole text.
    Send(EM_SETSEL, 0, -1);
}

bool WinLineEdit::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    const auto reports = [&](int code) { return IsOwnCommand(message, wParam, lParam, code); };
    // A report without a callback set stays untaken.
    return (reports(EN_CHANGE) && CallIfSet(onTextChanged, GetText())) ||
           (reports(EN_SETFOCUS) && CallIfSet(onFocusGained)) ||
           (reports(EN_KILLFOCUS) && CallIfSet(onFocusLost));
}

} // namespace orvik
