/*
 * Drives the UI kit's windows, controls, modal dialogs and popup menus with Win32 messages and
 * simulated input, then checks what their callbacks and getters report. Tests start with a 300 by
 * 200 window from the fixture and add controls to it, which they hold by reference. Callbacks
 * append to local strings or vectors, so one comparison shows both which of them ran and in what
 * order. Menu choices are queued before the menu is shown.
 */
#include "tests/support/window_test.h"
#include "ui/controls/buttons.h"
#include "ui/controls/line_edit.h"
#include "ui/controls/lists.h"
#include "ui/controls/slider.h"
#include "ui/controls/tree_view.h"
#include "ui/dialog_window.h"
#include "ui/popup_menu.h"

namespace orvik {
namespace {

using namespace standin;
using testing::ElementsAre;

struct WindowKitTest : WindowTest {
    WindowKitTest() { window.SetSize(300, 200); }

    DialogWindow window{MainWindow(), "Kit"};
};

TEST_F(WindowKitTest, AClickReachesOnlyItsControlAndEscapeReachesNone)
{
    // A dialog turns Escape into a command with the id IDCANCEL, which is 2. Numbering from 0
    // brings the three buttons' ids down to that range, so a button mistaken for Cancel would add
    // its digit to clicked.
    g_NextControlId = 0;
    std::string clicked;
    for (const int row : {0, 1, 2}) {
        auto& button = window.Add<WinButton>("Knopf");
        button.SetBounds({.width = 80, .y = 30 * row, .height = 25});
        button.onNotification = [&, row](auto) { clicked += std::to_string(row); };
    }
    Click(window.Controls()[1]->Handle());
    TapKey(VK_ESCAPE);

    EXPECT_EQ(clicked, "1");
    EXPECT_FALSE(window.IsVisible());
    EXPECT_FALSE(window.IsClosed());
}

TEST_F(WindowKitTest, AControlMovesToTheOriginAtItsOldSize)
{
    auto& edit = window.Add<WinLineEdit>("");
    edit.SetBounds({.x = 0, .width = edit.GetWidth(), .y = 0, .height = edit.GetHeight()});
    EXPECT_EQ(BoundsOf(edit.Handle()).x, ToScreen(window.Handle(), {0, 0}).x);
}

TEST_F(WindowKitTest, AWindowThatOwnsItselfGoesWhenClosedOrWithItsParent)
{
    const int controls = WinControl::GetLiveControlCount();
    // Only weak pointers are kept, so the windows must hold themselves alive; a shared_ptr here
    // would keep them from expiring.
    const std::weak_ptr closed = OpenWindow<DialogWindow>(MainWindow(), "Closed");
    const std::weak_ptr child =
        OpenWindow<DialogWindow>(window.Handle(), "Child", DialogWindow::Kind::Child);
    closed.lock()->SetSize(100, 100);
    auto& button = closed.lock()->Add<WinButton>("Close");
    // SendMessageW returns only after the message is handled, so the window is closed from inside
    // the callback of a button it owns.
    button.onNotification = [&](auto) { SendMessageW(WindowTitled("Closed"), WM_CLOSE, 0, 0); };

    Click(button.Handle());
    DestroyWindow(window.Handle());

    EXPECT_TRUE(closed.expired() && child.expired());
    EXPECT_EQ(WindowTitled("Closed"), nullptr);
    EXPECT_FALSE(DialogWindow::IsLiveWindow(&window));
    EXPECT_EQ(WinControl::GetLiveControlCount(), controls);
}

TEST_F(WindowKitTest, AModalRunEndsWithAnyResultAndOnEscape)
{
    struct Dialog : ModalDialog {
        using ModalDialog::ModalDialog;
        // Posted rather than sent, so that act runs from inside the modal loop and not before it
        // has begun.
        void InitModal() override { PostMessageW(Handle(), kUpdateMessage, 0, 0); }
        void Update() override { act(); }
        std::function<void()> act;
    } dialog{MainWindow(), "Modal"};

    // 0 is a result like any other; a loop that took it for "no result yet" would not end.
    for (const int result : {7, 0}) {
        dialog.act = [&] { dialog.FinishModal(result); };
        EXPECT_EQ(dialog.RunModal(), result);
    }
    dialog.act = [&] { PostMessageW(dialog.Handle(), WM_KEYDOWN, VK_ESCAPE, 0); };
    EXPECT_EQ(dialog.RunModal(), 2);
    EXPECT_TRUE(IsWindowEnabled(MainWindow()));
}

TEST_F(WindowKitTest, AFaderReportsItsDragThroughItsConverter)
{
    auto& fader = window.Add<ReaSlider>(0.25);
    // Width 201 puts x 100 exactly halfway along 0 to 200: -60 + 0.5 * 72 = -24. The starting 0.25
    // gives -60 + 18 = -42 in the same way.
    fader.SetBounds({.width = 201, .height = 20});
    fader.SetValueConverter(std::make_shared<LinearValueConverter>(-60, 12));
    EXPECT_EQ(fader.GetValue(), -42);
    std::vector<std::pair<int, double>> reports;
    fader.onValue = [&](auto code, double value) { reports.emplace_back(int(code), value); };

    Click(ToScreen(fader.Handle(), {100, 10}));
    EXPECT_THAT(reports, ElementsAre(std::pair{32, -24.0}, std::pair{33, -24.0}));
}

TEST_F(WindowKitTest, ListsKeepTextsAndNumbers)
{
    auto& combo = window.Add<WinComboBox>();
    for (const int value : {4, 9, 9})
        combo.AddItem("å", value);
    EXPECT_EQ(combo.GetSelectedData(), -1);
    // Two items carry 9, and the first of them, index 1, is selected.
    combo.SelectItemByData(9);
    EXPECT_EQ(combo.GetSelectedIndex(), 1);

    auto& list = window.Add<WinListBox>();
    list.AddItem("Sång", 5);
    // Index 1 is one past the only item, so the list must stay as it is.
    list.RemoveItem(1);
    EXPECT_EQ(list.GetItemText(0), "Sång");
    EXPECT_EQ(list.GetItemData(0), 5);
}

/// "text:value", then "+" when expanded, then the children in brackets.
std::string Describe(const WinTreeView& tree, HTREEITEM first)
{
    std::string text;
    // A leaf's child is null, which skips the loop and ends the recursion with empty brackets, as
    // in "Last:6[]".
    for (HTREEITEM item = first; item; item = TreeView_GetNextSibling(tree.Handle(), item)) {
        text += tree.GetItemText(item) + ":" + std::to_string(tree.GetItemData(item)) +
                (tree.IsItemExpanded(item) ? "+[" : "[") +
                Describe(tree, TreeView_GetChild(tree.Handle(), item)) + "]";
    }
    return text;
}

TEST_F(WindowKitTest, ACopiedTreeHasTheSameTextsAndExpansion)
{
    auto& source = window.Add<WinTreeView>();
    const HTREEITEM root = source.InsertItem("Ljud", 1);
    const HTREEITEM open = source.InsertItem("Öppen", 2, root);
    source.InsertItem("Leaf", 3, open);
    source.InsertItem("Leaf", 5, source.InsertItem("Shut", 4, root));
    source.InsertItem("Last", 6);
    // Expanding comes after inserting, since a tree view does not expand an item without children.
    TreeView_Expand(source.Handle(), root, TVE_EXPAND);
    TreeView_Expand(source.Handle(), open, TVE_EXPAND);

    auto& copy = window.Add<WinTreeView>();
    copy.InsertItem("Stale", 0);
    copy.CopyItemsFrom(source.Handle());
    EXPECT_EQ(Describe(copy, TreeView_GetRoot(copy.Handle())),
              "Ljud:1+[Öppen:2+[Leaf:3[]]Shut:4[Leaf:5[]]]Last:6[]");
}

TEST_F(WindowKitTest, AMenuNumbersSubmenusFirstAndRunsTheChoice)
{
    std::string ran;
    const auto note = [&](std::string name) {
        return [&, name](PopupMenu::CheckState state) { ran += name + std::to_string(int(state)); };
    };
    PopupMenu submenu{MainWindow()};
    submenu.AddItem("S1", note("x"));
    submenu.AddItemWithState("S2", PopupMenu::CheckState::Checked, note("y"));
    PopupMenu menu{MainWindow()};
    menu.AddItemGrayed("A", true, note("a"));
    menu.AddSubMenu("S", std::move(submenu));
    menu.AddItem("B", note("b"));
    menu.SetCancelCallback([&] { ran += "-"; });

    // Each Show takes the next queued choice: y with 1 for Checked, then b with 2 for a plain
    // item. The third finds none left and runs the cancel callback.
    menus().Choose("S > S2");
    menus().Choose("B");
    for (int show = 0; show < 3; ++show)
        menu.Show(0, 0);

    EXPECT_EQ(ran, "y1b2-");
    std::vector<int> ids;
    for (const MenuEntry& entry : menus().Shown().back())
        ids.push_back(entry.id);
    // In display order these are A, S, S1, S2 and B: the submenu's items take 2 and 3 before S
    // itself gets 4.
    EXPECT_THAT(ids, ElementsAre(1, 4, 2, 3, 5));
    EXPECT_FALSE(menus().Shown().back()[0].enabled);
}

} // namespace
} // namespace orvik
