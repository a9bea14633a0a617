#pragma once

#include "ui/control.h"

#include <functional>
#include <string>
#include <string_view>

namespace orvik {

/// A field for one line of text, of any length.
class WinLineEdit : public WinControl {
public:
    WinLineEdit(DialogWindow& parent, std::string_view text);

    /// Also gives the field the keyboard focus.
    void SelectAll();

    bool HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

    std::function<void(const std::string& text)> onTextChanged;
    std::function<void()> onFocusGained;
    std::function<void()> onFocusLost;
};

} // namespace orvik
