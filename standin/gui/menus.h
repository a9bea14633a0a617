#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <windows.h>

namespace standin {

class Registrations;

/// When the host asks the extension's menu hooks about one of its menus.
inline constexpr int kMenuBeingBuilt = 0;
inline constexpr int kMenuAboutToShow = 1;

/// Lets the menu hooks add to a menu of the host's, named as the host names it.
void CallMenuHooks(const Registrations& registrations, const char* menuId, HMENU menu, int stage);

struct MenuEntry {
    /// The labels from the top level down, joined by " > ". A separator's label is "-".
    std::string path;
    int id = 0;
    bool enabled = true;
    bool checked = false;
    bool isSubmenu = false;
};

/// Every entry of a menu, each submenu followed by its own.
[[nodiscard]] std::vector<MenuEntry> ReadMenu(HMENU menu);

/// The id of the entry at `path`. Breaks a rule when the user could not choose it.
[[nodiscard]] std::optional<int> ChooseEntry(const std::vector<MenuEntry>& menu,
                                             std::string_view path);

/// Answers and records pop-up menus. Reach it as `host.Get<PopupMenus>()`.
class PopupMenus {
public:
    /// Queues what to choose from a coming menu. A menu with no choice queued is dismissed.
    void Choose(std::string path) { choices_.push_back(std::move(path)); }

    [[nodiscard]] const std::vector<std::vector<MenuEntry>>& Shown() const { return shown_; }

    /// Where each of them was asked to open, on the screen.
    [[nodiscard]] const std::vector<POINT>& ShownAt() const { return places_; }

    /// The id of the chosen entry.
    std::optional<int> Show(HMENU menu, POINT place);

private:
    std::deque<std::string> choices_;
    std::vector<std::vector<MenuEntry>> shown_;
    std::vector<POINT> places_;
};

} // namespace standin
