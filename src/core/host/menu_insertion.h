#pragma once

#include <optional>
#include <string_view>

#include <windows.h>

// Adding entries to the host's menus. A `state` is a mask of the `MFS_` flags.

namespace orvik {

/// As an item's text, this makes a separator.
inline constexpr std::string_view kMenuSeparator = "SEPARATOR";

/// Where a new entry goes.
struct MenuPlace {
    enum class Kind { Index, FromEnd, AfterCommand };

    static constexpr MenuPlace At(int index) { return {Kind::Index, index}; }

    /// With that many items behind it, or as many as there are.
    static constexpr MenuPlace BeforeLast(int items) { return {Kind::FromEnd, items}; }
    static constexpr MenuPlace End() { return BeforeLast(0); }

    /// In whichever submenu has that command; at the menu's end when none has.
    static constexpr MenuPlace After(int command) { return {Kind::AfterCommand, command}; }

    friend bool operator==(MenuPlace, MenuPlace) = default;

    Kind kind;
    int value;
};

void AddMenuItem(HMENU menu, std::string_view text, int command, MenuPlace place = MenuPlace::End(),
                 UINT state = MFS_ENABLED);

/// The menu owns the submenu from then on.
void AddSubMenu(HMENU menu, HMENU submenu, std::string_view text,
                MenuPlace place = MenuPlace::End(), UINT state = MFS_ENABLED);

/// While a language pack is active, an entry meant for the end goes to its alphabetical place.
void AddMenuItemLocalized(HMENU menu, std::string_view text, int command,
                          MenuPlace place = MenuPlace::End(), UINT state = MFS_ENABLED);
void AddSubMenuLocalized(HMENU menu, HMENU submenu, std::string_view text,
                         MenuPlace place = MenuPlace::End(), UINT state = MFS_ENABLED);

struct MenuSlot {
    HMENU menu = nullptr;
    int index = 0;
};

/// Searches the submenus too.
std::optional<MenuSlot> FindMenuItemByCommand(HMENU menu, int command);

/// Does not search the submenus.
bool MenuHasCommand(HMENU menu, int command);

/// The index that keeps the items below the last separator in the order of the user's language.
int FindSortedMenuInsertPos(HMENU menu, std::string_view text);

} // namespace orvik
