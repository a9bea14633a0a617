#pragma once

#include "ui/control.h"

#include <functional>
#include <string>
#include <string_view>

// Lists of texts, each with a number of the caller's. -1 stands for no index and for no number.

namespace orvik {

/// A drop-down list.
class WinComboBox : public WinControl {
public:
    /// An `id` of 0 takes the next free one.
    explicit WinComboBox(DialogWindow& parent, int id = 0);

    void AddItem(std::string_view text, int value);
    void ClearItems() { Send(CB_RESETCONTENT); }

    int GetSelectedIndex() const;
    void SetSelectedIndex(int index) { Send(CB_SETCURSEL, index); }

    int GetItemData(int index) const;
    int GetSelectedData() const { return GetItemData(GetSelectedIndex()); }

    /// Selects the first item with that number, if there is one.
    void SelectItemByData(int value);

    bool HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

    /// Runs for the user's choices only.
    std::function<void(int index)> onSelection;
};

class WinListBox : public WinControl {
public:
    explicit WinListBox(DialogWindow& parent);

    void AddItem(std::string_view text, int value);
    void RemoveItem(int index);

    std::string GetItemText(int index) const;
    int GetItemData(int index) const;

    bool HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

    /// Runs for the user's choices only.
    std::function<void(int index)> onSelection;
};

} // namespace orvik
