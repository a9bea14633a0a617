#pragma once

#include "ui/control.h"

#include <functional>
#include <string_view>

namespace orvik {

/// A line of text. A subclass hears of each change as a command: "SetText:" and the text, or
/// "SetTextColor:" and red, green and blue.
class WinLabel : public WinControl {
public:
    WinLabel(DialogWindow& parent, std::string_view text, bool rightAligned = false);

    void SetText(std::string_view text);

    COLORREF GetTextColor() const { return m_textColor; }
    void SetTextColor(COLORREF color);

    bool HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

    /// A right-aligned label reports no clicks.
    std::function<void()> onClick;

private:
    COLORREF m_textColor = 0;
};

} // namespace orvik
