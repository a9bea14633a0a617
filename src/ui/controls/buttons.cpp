/*
 * Wraps the native BUTTON class as push button, check box and group box, told apart by style.
 * Constructors create the window at a small square size, to be given its real bounds later. Clicks
 * return through `HandleMessage`: a push button turns them into a `Clicked` notification, a check
 * box into a callback with its state.
 */
#include "ui/controls/buttons.h"

#include "base/numbers.h"
#include "core/host/theme_metrics.h"

namespace orvik {
namespace {

constexpr const wchar_t* kButtonClass = L"BUTTON";
constexpr int kCaptionProperty = 0;

ControlBounds SmallSquare(double scale)
{
    // Truncates: a scale of 1.25 gives 12, not 13.
    const int side = TruncToInt(10 * scale);
    return {.width = side, .height = side};
}

} // namespace

WinButton::WinButton(DialogWindow& parent, std::string_view caption) : WinControl{parent}
{
    CreateNativeWindow({kButtonClass, caption, BS_PUSHBUTTON, SmallSquare(GetThemeDpiScale())});
}

void WinButton::SetStringProperty(int which, std::string_view text)
{
    if (which == kCaptionProperty)
        SetText(text);
}

bool WinButton::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!IsOwnCommand(message, wParam, lParam, BN_CLICKED))
        return false;
    Notify(GenericNotifications::Clicked);
    // The click counts as taken even when nobody listens, unlike that of a check box without a
    // callback.
    return true;
}

WinComboClick::WinComboClick(DialogWindow& parent) : WinButton{parent}
{
    // The protected base constructor makes no window, so this is the only one created for the
    // object.
    CreateNativeWindow({.className = kButtonClass,
                        .text = "button",
                        .style = BS_PUSHBUTTON,
                        .bounds = SmallSquare(GetThemeDpiScale()),
                        .usesFont = false,
                        .visible = false});
}

CheckBox::CheckBox(DialogWindow& parent, std::string_view label) : WinControl{parent}
{
    CreateNativeWindow({kButtonClass, label, BS_AUTOCHECKBOX, SmallSquare(1.0)});
}

bool CheckBox::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    // An automatic check box changes its state before it reports the click, so the callback
    // receives the new state.
    return IsOwnCommand(message, wParam, lParam, BN_CLICKED) && CallIfSet(onClick, IsChecked());
}

GroupBox::GroupBox(DialogWindow& parent, std::string_view caption) : WinControl{parent}
{
    CreateNativeWindow({kButtonClass, caption, BS_GROUPBOX, SmallSquare(GetThemeDpiScale())});
}

} // namespace orvik
