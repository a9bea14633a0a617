/*
 * Adds entries to real popup menus and compares the resulting labels in order. One test covers
 * explicit places, the other the sorting that applies while a language pack is active.
 */
#include "core/host/menu_insertion.h"

#include "platform/win32/handles.h"
#include "platform/win32/wide_text.h"
#include "tests/support/host_test.h"

namespace orvik {
namespace {

using testing::ElementsAre;

/// A separator's is empty.
std::vector<std::string> Labels(HMENU menu)
{
    std::vector<std::string> labels;
    for (int index = 0; index < GetMenuItemCount(menu); ++index) {
        wchar_t label[64]{};
        GetMenuStringW(menu, index, label, std::size(label), MF_BYPOSITION);
        labels.push_back(ToUtf8(label));
    }
    return labels;
}

class MenuInsertionTest : public standin::HostTest {
protected:
    // Declared before menu, which is initialized from it. Destroying it also destroys the submenus
    // attached to it.
    const UniqueHandle<HMENU> owner{CreatePopupMenu()};
    const HMENU menu = owner.get();
};

TEST_F(MenuInsertionTest, PlacesEntriesByIndexOrBehindACommand)
{
    const HMENU submenu = CreatePopupMenu();
    AddMenuItem(submenu, "inner", 20);
    AddMenuItem(submenu, "last", 21);
    AddMenuItemLocalized(menu, "z", 1);
    AddMenuItemLocalized(menu, "ä", 2);
    // Four from the end of a menu with two entries is clamped to the front.
    AddSubMenu(menu, submenu, "sub", MenuPlace::BeforeLast(4));
    AddMenuItem(menu, kMenuSeparator, 0, MenuPlace::At(1));
    // Command 20 is in the submenu, so the entry goes there although the parent is passed. Command
    // 99 is nowhere, so "orphan" goes to the end.
    AddMenuItem(menu, "behind inner", 22, MenuPlace::After(20), MFS_CHECKED);
    AddMenuItem(menu, "orphan", 3, MenuPlace::After(99));

    EXPECT_THAT(Labels(menu), ElementsAre("sub", "", "z", "ä", "orphan"));
    EXPECT_THAT(Labels(submenu), ElementsAre("inner", "behind inner", "last"));
    EXPECT_TRUE(GetMenuState(submenu, 22, MF_BYCOMMAND) & MF_CHECKED);
    EXPECT_TRUE(MenuHasCommand(menu, 3));
    // Unlike the search for a place, this one does not descend into submenus.
    EXPECT_FALSE(MenuHasCommand(menu, 22));
}

TEST_F(MenuInsertionTest, ALanguagePackKeepsTheLastGroupSorted)
{
    const auto pack = WriteResourceFile("de.ReaperLangPack", "");
    WriteResourceFile("REAPER.ini", "[REAPER]\nlangpack=" + standin::Utf8FromPath(pack));
    for (const char* label : {"Y", "X", "SEPARATOR", "gamma", "Zeta", "Delta", "Ärger"})
        AddMenuItemLocalized(menu, label, 1);
    AddSubMenuLocalized(menu, CreatePopupMenu(), "beta");

    // Each side of the separator is in order by itself. Case is ignored and Ä sorts with A, which
    // a comparison of bytes would not do.
    EXPECT_THAT(Labels(menu), ElementsAre("X", "Y", "", "Ärger", "beta", "Delta", "gamma", "Zeta"));
}

} // namespace
} // namespace orvik
