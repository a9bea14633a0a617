#pragma once

#include "ui/control.h"

#include <functional>
#include <string>
#include <string_view>

#include <windows.h>

#include <commctrl.h>

namespace orvik {

/// A tree in the colours of the host's theme. Each item has a text and a number of the caller's;
/// -1 stands for no number.
class WinTreeView : public WinControl {
public:
    /// Every tree has this id, so a window holds one at most.
    static constexpr int kId = 3;

    explicit WinTreeView(DialogWindow& parent);

    /// Appends to the parent's children, or to the roots for null. Null on failure.
    HTREEITEM InsertItem(std::string_view text, int value, HTREEITEM parent = nullptr);

    /// At most 255 characters.
    std::string GetItemText(HTREEITEM item) const;
    void SetItemText(HTREEITEM item, std::string_view text);

    int GetItemData(HTREEITEM item) const;
    void SetItemData(HTREEITEM item, int value);

    HTREEITEM GetSelectedItem() const;
    int GetSelectedItemData() const { return GetItemData(GetSelectedItem()); }

    bool IsItemExpanded(HTREEITEM item) const;
    void SetIndent(int pixels) { Send(TVM_SETINDENT, pixels); }

    /// Replaces all items with copies of another tree's, expanded as they are there.
    void CopyItemsFrom(HWND source);

    /// Copies one item and all below it. An item without a text is called "Item".
    static void CopySubtree(HWND destination, HWND source, HTREEITEM item, HTREEITEM newParent);

    /// Traces each message on the console, which is why windows do not offer it `WM_NOTIFY`.
    bool HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

    std::function<void(HTREEITEM)> onSelection;
    std::function<void(HTREEITEM, bool expanded)> onExpansion;

    /// A double click or Enter.
    std::function<void()> onActivation;
};

} // namespace orvik
