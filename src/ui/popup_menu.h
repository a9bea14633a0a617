#pragma once

#include "platform/win32/handles.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <windows.h>

namespace orvik {

/// A context menu whose items carry their own callbacks. Interface thread only.
class PopupMenu {
public:
    enum class CheckState { Plain = 0, Unchecked = 1, Checked = 2, Separator = 3 };

    /// Receives the state that choosing the item asks for: `Unchecked` or `Checked`.
    using Callback = std::function<void(CheckState)>;

    explicit PopupMenu(HWND owner) : m_owner{owner} {}

    void AddItem(std::string text, Callback callback);
    void AddItemWithState(std::string text, CheckState state, Callback callback);

    /// Only the items of the outermost menu are shown grayed.
    void AddItemGrayed(std::string text, bool grayed, Callback callback);
    void AddItemGrayedWithState(std::string text, bool grayed, CheckState state, Callback callback);

    void AddSeparator() { AddItemWithState({}, CheckState::Separator, {}); }
    void AddSubMenu(std::string text, PopupMenu submenu);

    /// Runs when the menu closes without a choice.
    void SetCancelCallback(std::function<void()> callback) { m_onCancel = std::move(callback); }

    /// Waits for the user's choice and runs it. The point is in the owner's client area unless
    /// `onScreen`. A menu without items does not show.
    void Show(int x, int y, bool onScreen = false) const;

private:
    struct PopupMenuItem {
        std::string text;
        Callback callback;
        CheckState state = CheckState::Plain;
        bool grayed = false;
        std::shared_ptr<const PopupMenu> submenu;
    };

    /// Appends each item to `byId`; its id is its place there, counted from 1.
    UniqueHandle<HMENU> Build(std::vector<const PopupMenuItem*>& byId, bool isOutermost) const;

    HWND m_owner;
    std::vector<PopupMenuItem> m_items;
    std::function<void()> m_onCancel;
};

constexpr PopupMenu::CheckState ToCheckState(bool checked)
{
    return checked ? PopupMenu::CheckState::Checked : PopupMenu::CheckState::Unchecked;
}

} // namespace orvik
