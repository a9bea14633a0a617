/*
 * Collects items with their callbacks and makes a Windows menu from them only when it is shown.
 * `Show` builds the menu, submenus included, waits for the choice and runs the callback of the
 * chosen item. The id that Windows returns is a place in a list that `Build` fills with pointers
 * to the items, so the items must not change in between.
 */
#include "ui/popup_menu.h"

#include "base/numbers.h"
#include "platform/win32/wide_text.h"
#include "ui/control.h"

namespace orvik {

void PopupMenu::AddItem(std::string text, Callback callback)
{
    AddItemWithState(std::move(text), CheckState::Plain, std::move(callback));
}

void PopupMenu::AddItemWithState(std::string text, CheckState state, Callback callback)
{
    AddItemGrayedWithState(std::move(text), false, state, std::move(callback));
}

void PopupMenu::AddItemGrayed(std::string text, bool grayed, Callback callback)
{
    AddItemGrayedWithState(std::move(text), grayed, CheckState::Plain, std::move(callback));
}

void PopupMenu::AddItemGrayedWithState(std::string text, bool grayed, CheckState state,
                                       Callback callback)
{
    m_items.push_back({.text = std::move(text),
                       .callback = std::move(callback),
                       .state = state,
                       .grayed = grayed});
}

void PopupMenu::AddSubMenu(std::string text, PopupMenu submenu)
{
    // Only the items of `submenu` matter from here on: its owner and cancel callback are read by
    // `Show`, which runs on the outermost menu alone.
    m_items.push_back(
        {.text = std::move(text), .submenu = std::make_shared<PopupMenu>(std::move(submenu))});
}

void PopupMenu::Show(int x, int y, bool onScreen) const
{
    if (m_items.empty())
        return;
    POINT point{x, y};
    if (!onScreen)
        ClientToScreen(m_owner, &point);

    std::vector<const PopupMenuItem*> byId;
    const int id = TrackPopupMenu(Build(byId, /*isOutermost=*/true).get(), TPM_RETURNCMD, point.x,
                                  point.y, 0, m_owner, nullptr);
    // A menu closed without a choice gives id 0, hence index -1, which is out of range.
    if (!IsIndexInRange(id - 1, std::ssize(byId))) {
        CallIfSet(m_onCancel);
        return;
    }
    const PopupMenuItem& chosen = *byId[id - 1];
    // A checked item hands over `Unchecked`, any other `Checked`.
    CallIfSet(chosen.callback, ToCheckState(chosen.state != CheckState::Checked));
}

UniqueHandle<HMENU> PopupMenu::Build(std::vector<const PopupMenuItem*>& byId,
                                     bool isOutermost) const
{
    UniqueHandle<HMENU> menu{CreatePopupMenu()};
    for (const PopupMenuItem& item : m_items) {
        // Submenu items are listed before the item that opens them. For A, then S holding B and C,
        // then D, the ids are A 1, B 2, C 3, S 4 and D 5.
        UniqueHandle<HMENU> submenu = item.submenu ? item.submenu->Build(byId, false) : nullptr;
        byId.push_back(&item);

        std::wstring text = ToWide(item.text);
        MENUITEMINFOW info{.cbSize = sizeof info, .fMask = MIIM_FTYPE, .fType = MFT_SEPARATOR};
        if (item.state != CheckState::Separator) {
            info.fMask = MIIM_STATE | MIIM_ID | MIIM_SUBMENU | MIIM_STRING;
            info.fState = (item.state == CheckState::Checked ? MFS_CHECKED : 0) |
                          (item.grayed && isOutermost ? MFS_GRAYED : 0);
            info.wID = static_cast<UINT>(byId.size());
            info.hSubMenu = submenu.get();
            info.dwTypeData = text.data();
        }
        // A submenu that has been inserted is destroyed with its parent.
        if (InsertMenuItemW(menu.get(), GetMenuItemCount(menu.get()), TRUE, &info))
            std::ignore = submenu.release();
    }
    return menu;
}

} // namespace orvik
