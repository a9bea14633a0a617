#pragma once

#include "ui/control.h"

#include <functional>
#include <string_view>

namespace orvik {

/// A push button. It notifies `Clicked`; its string property 0 is its caption.
class WinButton : public WinControl {
public:
    WinButton(DialogWindow& parent, std::string_view caption);

    void SetStringProperty(int which, std::string_view text) override;
    bool HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    explicit WinButton(DialogWindow& parent) : WinControl{parent} {}
};

/// A push button that starts out hidden and without a caption of its own.
class WinComboClick : public WinButton {
public:
    explicit WinComboClick(DialogWindow& parent);
};

class CheckBox : public WinControl {
public:
    CheckBox(DialogWindow& parent, std::string_view label);

    bool IsChecked() const { return Send(BM_GETCHECK) != BST_UNCHECKED; }
    void SetChecked(bool checked) { Send(BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED); }

    bool HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

    std::function<void(bool checked)> onClick;
};

class GroupBox : public WinControl {
public:
    GroupBox(DialogWindow& parent, std::string_view caption);
};

} // namespace orvik
