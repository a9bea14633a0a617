/*
 * Flattens a Win32 menu tree into a list of entries with full paths, and answers pop-up menus from
 * a queue of choices instead of a user. Each pop-up is read and recorded with its place before the
 * queue is looked at, so a dismissed menu is on record too. The choice is then looked up in that
 * same reading of the menu.
 */
#include "gui/menus.h"

#include "gui/wide.h"
#include "model/registrations.h"
#include "model/rules.h"

#include <algorithm>

namespace standin {
namespace {

using MenuHook = void (*)(const char* menuId, void* menu, int stage);

std::string LabelOf(HMENU menu, int position)
{
    // The first call only measures and leaves out the terminator, which the second call writes
    // too, hence the size plus one.
    std::wstring label(GetMenuStringW(menu, position, nullptr, 0, MF_BYPOSITION), L'\0');
    GetMenuStringW(menu, position, label.data(), static_cast<int>(label.size()) + 1, MF_BYPOSITION);
    return ToUtf8(label);
}

void AppendEntries(std::vector<MenuEntry>& entries, HMENU menu, const std::string& prefix,
                   bool reachable)
{
    for (int position = 0; position < GetMenuItemCount(menu); ++position) {
        MENUITEMINFOW info{.cbSize = sizeof info,
                           .fMask = MIIM_FTYPE | MIIM_ID | MIIM_STATE | MIIM_SUBMENU};
        GetMenuItemInfoW(menu, position, TRUE, &info);
        const bool isSeparator = (info.fType & MFT_SEPARATOR) != 0;
        const MenuEntry entry{
            .path = prefix + (isSeparator ? "-" : LabelOf(menu, position)),
            .id = static_cast<int>(info.wID),
            .enabled = reachable && !isSeparator && (info.fState & MFS_DISABLED) == 0,
            .checked = (info.fState & MFS_CHECKED) != 0,
            .isSubmenu = info.hSubMenu != nullptr,
        };
        entries.push_back(entry);
        // The entry's own state goes down with it, so whatever lies below a disabled submenu reads
        // as disabled too. "Open" below "File" gets the path "File > Open".
        if (entry.isSubmenu)
            AppendEntries(entries, info.hSubMenu, entry.path + " > ", entry.enabled);
    }
}

} // namespace

void CallMenuHooks(const Registrations& registrations, const char* menuId, HMENU menu, int stage)
{
    registrations.ForEach<MenuHook>("hookcustommenu",
                                    [&](MenuHook hook) { hook(menuId, menu, stage); });
}

std::vector<MenuEntry> ReadMenu(HMENU menu)
{
    std::vector<MenuEntry> entries;
    AppendEntries(entries, menu, "", true);
    return entries;
}

std::optional<int> ChooseEntry(const std::vector<MenuEntry>& menu, std::string_view path)
{
    // Where two entries share a path, the first decides.
    const auto entry = std::ranges::find(menu, path, &MenuEntry::path);
    if (entry != menu.end() && entry->enabled && !entry->isSubmenu)
        return entry->id;
    BreakRule("the menu has no entry \"" + std::string{path} + "\" that can be chosen");
    return std::nullopt;
}

std::optional<int> PopupMenus::Show(HMENU menu, POINT place)
{
    shown_.push_back(ReadMenu(menu));
    places_.push_back(place);
    if (choices_.empty())
        return std::nullopt;
    // The choice leaves the queue even if it then cannot be chosen, so it never carries over to
    // the next menu.
    const std::string path = std::move(choices_.front());
    choices_.pop_front();
    return ChooseEntry(shown_.back(), path);
}

} // namespace standin
