#include "core/host/menu_insertion.h"

#include "core/host/language_pack.h"
#include "platform/win32/wide_text.h"

#include <algorithm>
#include <string>

namespace orvik {
namespace {

int CountItems(HMENU menu)
{
    return std::max(GetMenuItemCount(menu), 0);
}

MENUITEMINFOW ReadItem(HMENU menu, int index)
{
    MENUITEMINFOW item{.cbSize = sizeof item, .fMask = MIIM_FTYPE | MIIM_ID | MIIM_SUBMENU};
    GetMenuItemInfoW(menu, index, TRUE, &item);
    return item;
}

bool SortsBeforeItem(const std::wstring& text, HMENU menu, int index)
{
    constexpr int kLongestLabel = 4096;
    wchar_t label[kLongestLabel]{};
    GetMenuStringW(menu, index, label, kLongestLabel, MF_BYPOSITION);
    return CompareStringW(LOCALE_USER_DEFAULT, NORM_IGNORECASE | SORT_STRINGSORT, text.c_str(), -1,
                          label, -1) == CSTR_LESS_THAN;
}

MenuSlot Resolve(HMENU menu, MenuPlace place)
{
    if (place.kind == MenuPlace::Kind::Index)
        return {menu, place.value};
    if (place.kind == MenuPlace::Kind::FromEnd)
        return {menu, std::max(CountItems(menu) - place.value, 0)};
    const std::optional<MenuSlot> previous = FindMenuItemByCommand(menu, place.value);
    return previous ? MenuSlot{previous->menu, previous->index + 1}
                    : MenuSlot{menu, CountItems(menu)};
}

MenuPlace SortIfLocalized(HMENU menu, std::string_view text, MenuPlace place)
{
    const bool sorts = place == MenuPlace::End() && IsLangPackActive();
    return sorts ? MenuPlace::At(FindSortedMenuInsertPos(menu, text)) : place;
}

void Insert(MenuSlot slot, MENUITEMINFOW item)
{
    item.cbSize = sizeof item;
    InsertMenuItemW(slot.menu, slot.index, TRUE, &item);
}

} // namespace

void AddMenuItem(HMENU menu, std::string_view text, int command, MenuPlace place, UINT state)
{
    if (text == kMenuSeparator) {
        Insert(Resolve(menu, place), {.fMask = MIIM_FTYPE, .fType = MFT_SEPARATOR});
        return;
    }
    std::wstring label = ToWide(text);
    Insert(Resolve(menu, place), {.fMask = MIIM_STRING | MIIM_STATE | MIIM_ID,
                                  .fState = state,
                                  .wID = static_cast<UINT>(command),
                                  .dwTypeData = label.data()});
}

void AddSubMenu(HMENU menu, HMENU submenu, std::string_view text, MenuPlace place, UINT state)
{
    std::wstring label = ToWide(text);
    Insert(Resolve(menu, place), {.fMask = MIIM_STRING | MIIM_STATE | MIIM_SUBMENU,
                                  .fState = state,
                                  .hSubMenu = submenu,
                                  .dwTypeData = label.data()});
}

void AddMenuItemLocalized(HMENU menu, std::string_view text, int command, MenuPlace place,
                          UINT state)
{
    if (text != kMenuSeparator)
        place = SortIfLocalized(menu, text, place);
    AddMenuItem(menu, text, command, place, state);
}

void AddSubMenuLocalized(HMENU menu, HMENU submenu, std::string_view text, MenuPlace place,
                         UINT state)
{
    AddSubMenu(menu, submenu, text, SortIfLocalized(menu, text, place), state);
}

std::optional<MenuSlot> FindMenuItemByCommand(HMENU menu, int command)
{
    for (int index = 0; index < CountItems(menu); ++index) {
        const MENUITEMINFOW item = ReadItem(menu, index);
        if (item.hSubMenu) {
            if (const std::optional<MenuSlot> inside =
                    FindMenuItemByCommand(item.hSubMenu, command))
                return inside;
        }
        if (item.wID == static_cast<UINT>(command))
            return MenuSlot{menu, index};
    }
    return std::nullopt;
}

bool MenuHasCommand(HMENU menu, int command)
{
    for (int index = 0; index < CountItems(menu); ++index) {
        if (ReadItem(menu, index).wID == static_cast<UINT>(command))
            return true;
    }
    return false;
}

int FindSortedMenuInsertPos(HMENU menu, std::string_view text)
{
    const std::wstring label = ToWide(text);
    int position = CountItems(menu);
    for (int index = position - 1; index >= 0; --index) {
        if (ReadItem(menu, index).fType & MFT_SEPARATOR)
            break;
        if (SortsBeforeItem(label, menu, index))
            position = index;
    }
    return position;
}

} // namespace orvik
