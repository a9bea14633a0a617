/*
 * Wraps the native tree view, whose items carry a text and a number, and copies items between
 * trees. The free helpers work on a bare window handle, so they also read trees that no object
 * here wraps. `CopyItemsFrom` replaces the whole content level by level with redraw off;
 * `CopySubtree` adds one item and its descendants by recursion. Both expand an item only once its
 * children are in place. Notifications from the tree go to the callbacks.
 */
#include "ui/controls/tree_view.h"

#include "core/console.h"
#include "core/host/message_trace.h"
#include "core/host/theme_colors.h"
#include "platform/win32/wide_text.h"

#include <optional>
#include <ranges>
#include <vector>

namespace orvik {
namespace {

constexpr DWORD kStyle = WS_BORDER | WS_HSCROLL | WS_VSCROLL | TVS_HASBUTTONS | TVS_HASLINES |
                         TVS_LINESATROOT | TVS_SHOWSELALWAYS | TVS_NOTOOLTIPS;
// Room counts the terminator, so a text read into the buffer is cut after 255 characters, or after
// 1023 with the long room.
constexpr int kTextRoom = 256;
constexpr int kLongTextRoom = 1024;

struct TreeItem {
    std::wstring text;
    // Also the answer for an item that could not be read.
    int value = -1;
    bool expanded = false;

    /// Also true for an item whose children are filled in when it opens.
    bool hasChildren = false;
};

HTREEITEM Related(HWND tree, HTREEITEM item, WPARAM relation)
{
    return reinterpret_cast<HTREEITEM>(
        SendMessageW(tree, TVM_GETNEXTITEM, relation, reinterpret_cast<LPARAM>(item)));
}

TreeItem Read(HWND tree, HTREEITEM item, int textRoom = kTextRoom)
{
    // Sized for the longer room; `textRoom` must not exceed it.
    wchar_t text[kLongTextRoom];
    text[0] = L'\0';
    TVITEMW request{.mask = TVIF_TEXT | TVIF_PARAM | TVIF_STATE | TVIF_CHILDREN,
                    .hItem = item,
                    .stateMask = TVIS_EXPANDED,
                    .pszText = text,
                    .cchTextMax = textRoom};
    // A null item, a null tree and a refused request all give the defaults: no text, -1,
    // collapsed.
    if (!item || !SendMessageW(tree, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&request)))
        return {};

    // The tree may answer with the address of a text of its own.
    const bool hasText = request.pszText && request.pszText != LPSTR_TEXTCALLBACKW;
    // The callback marker is no real address, and building a string from it would crash. Likewise
    // a child count left to a callback is negative and reads here as no children.
    return {.text = hasText ? request.pszText : L"",
            .value = static_cast<int>(request.lParam),
            .expanded = (request.state & TVIS_EXPANDED) != 0,
            .hasChildren = request.cChildren > 0};
}

HTREEITEM Insert(HWND tree, TreeItem item, HTREEITEM parent, HTREEITEM after = TVI_LAST)
{
    // A null parent puts the item at the top level.
    TVINSERTSTRUCTW request{.hParent = parent ? parent : TVI_ROOT, .hInsertAfter = after};
    // Without the flag the tree ignores `cChildren` and shows a button once real children exist.
    // With it the button appears at once, even if no child follows.
    request.item.mask = TVIF_TEXT | TVIF_PARAM | (item.hasChildren ? TVIF_CHILDREN : 0);
    // `pszText` needs writable characters, which is why the item is passed by value.
    request.item.pszText = item.text.data();
    request.item.lParam = item.value;
    request.item.cChildren = 1;
    return reinterpret_cast<HTREEITEM>(
        SendMessageW(tree, TVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&request)));
}

void Expand(HWND tree, HTREEITEM item)
{
    SendMessageW(tree, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(item));
}

std::vector<HTREEITEM> ChildrenOf(HWND tree, HTREEITEM parent)
{
    std::vector<HTREEITEM> children;
    // The top level has no parent item to ask, so its first item is found by TVGN_ROOT.
    for (HTREEITEM child = Related(tree, parent, parent ? TVGN_CHILD : TVGN_ROOT); child;
         child = Related(tree, child, TVGN_NEXT))
        children.push_back(child);
    return children;
}

/// Goes level by level, and so returns the copies to expand with parents before their children.
std::vector<HTREEITEM> CopyAllItems(HWND source, HWND destination)
{
    struct Parent {
        HTREEITEM original;
        HTREEITEM copy;
    };
    // The list serves as a queue that is never popped. Its null pair stands for the top level. For
    // A with children A1 and A2, followed by B, it grows to null, B, A, A2, A1.
    std::vector<Parent> parents{{nullptr, nullptr}};
    std::vector<HTREEITEM> expanded;
    for (std::size_t next = 0; next < parents.size(); ++next) {
        // A copy, not a reference: adding to `parents` below may move its elements.
        const Parent parent = parents[next];
        // A tree walks all the siblings to append an item, but not to put one first.
        for (const std::vector children = ChildrenOf(source, parent.original);
             const HTREEITEM child : children | std::views::reverse) {
            const TreeItem item = Read(source, child);
            // Reverse order and inserting first cancel out: C, B, A, each put first, end up as A,
            // B, C.
            const HTREEITEM copy = Insert(destination, item, parent.copy, TVI_FIRST);
            if (!copy)
                continue;
            // An item that could not be inserted is never queued, so its descendants are left out
            // too.
            parents.push_back({child, copy});
            if (item.expanded)
                expanded.push_back(copy);
        }
    }
    return expanded;
}

} // namespace

WinTreeView::WinTreeView(DialogWindow& parent) : WinControl{parent, kId}
{
    if (!CreateNativeWindow({WC_TREEVIEWW, "tree3", kStyle, {.width = 128, .height = 589}}))
        PrintToConsole("TreeView could not be created\n");
    // Without a theme the tree keeps its default colors.
    if (const std::optional<ThemeColors> theme = ThemeColors::Current()) {
        Send(TVM_SETBKCOLOR, 0, (*theme)[ThemeColor::ListBackground]);
        Send(TVM_SETTEXTCOLOR, 0, (*theme)[ThemeColor::ListText]);
    }
}

HTREEITEM WinTreeView::InsertItem(std::string_view text, int value, HTREEITEM parent)
{
    return Insert(Handle(), {.text = ToWide(text), .value = value}, parent);
}

std::string WinTreeView::GetItemText(HTREEITEM item) const
{
    return ToUtf8(Read(Handle(), item).text);
}

void WinTreeView::SetItemText(HTREEITEM item, std::string_view text)
{
    // A named string, because `pszText` needs writable characters that last until the message is
    // sent.
    std::wstring wide = ToWide(text);
    const TVITEMW request{.mask = TVIF_TEXT, .hItem = item, .pszText = wide.data()};
    if (item)
        Send(TVM_SETITEMW, 0, reinterpret_cast<LPARAM>(&request));
}

int WinTreeView::GetItemData(HTREEITEM item) const
{
    return Read(Handle(), item).value;
}

void WinTreeView::SetItemData(HTREEITEM item, int value)
{
    // The mask limits the change to the number; the text stays.
    const TVITEMW request{.mask = TVIF_PARAM, .hItem = item, .lParam = value};
    if (item)
        Send(TVM_SETITEMW, 0, reinterpret_cast<LPARAM>(&request));
}

HTREEITEM WinTreeView::GetSelectedItem() const
{
    return Related(Handle(), nullptr, TVGN_CARET);
}

bool WinTreeView::IsItemExpanded(HTREEITEM item) const
{
    return Read(Handle(), item).expanded;
}

void WinTreeView::CopyItemsFrom(HWND source)
{
    if (!source || !Handle())
        return;
    // Switching redraw back on also shows a window.
    const bool wasShown = GetWindowLongW(Handle(), GWL_STYLE) & WS_VISIBLE;
    Send(WM_SETREDRAW, FALSE);
    // Runs on every way out, an exception included, so the tree cannot be left with redraw off.
    const ScopeExit redraw{[&] {
        Send(WM_SETREDRAW, TRUE);
        // `wasShown` comes from the style bit. `IsVisible` is also false when just a parent is
        // hidden, and would make this hide a tree that should appear with its dialog.
        if (!wasShown)
            SetVisible(false);
        InvalidateRect(Handle(), nullptr, TRUE);
    }};

    // The old items go before `source` is read, so it must be another tree.
    Send(TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(TVI_ROOT));
    // Parents come before their children in this list, and the copying is complete before the
    // first item opens.
    for (const HTREEITEM item : CopyAllItems(source, Handle()))
        Expand(Handle(), item);
}

void WinTreeView::CopySubtree(HWND destination, HWND source, HTREEITEM item, HTREEITEM newParent)
{
    if (!item)
        return;
    const TreeItem original = Read(source, item, kLongTextRoom);
    // An item without readable text is copied as "Item".
    const std::wstring text = original.text.empty() ? L"Item" : original.text;
    // `hasChildren` is not handed on, so a child button comes only from children really copied.
    const HTREEITEM copy = Insert(destination, {.text = text, .value = original.value}, newParent);
    if (!copy)
        return;
    for (const HTREEITEM child : ChildrenOf(source, item))
        CopySubtree(destination, source, child, copy);
    // Waits for the loop above, since there is nothing to open before the children exist.
    if (original.expanded)
        Expand(destination, copy);
}

bool WinTreeView::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    LogWindowMessage(message, wParam, lParam);
    // `lParam` points to a notification header only for WM_NOTIFY, so the message must be tested
    // first.
    if (message != WM_NOTIFY || reinterpret_cast<const NMHDR*>(lParam)->hwndFrom != Handle())
        return false;

    // Double click and Return carry just the header, so `itemNew` and `action` may be read only in
    // the cases for tree view codes.
    const auto* notice = reinterpret_cast<const NMTREEVIEWW*>(lParam);
    switch (notice->hdr.code) {
    case TVN_SELCHANGEDW: return CallIfSet(onSelection, notice->itemNew.hItem);
    case TVN_ITEMEXPANDINGW:
    case TVN_ITEMEXPANDEDW:
        // One opening calls this twice, before and after it happens; collapsing passes false.
        return CallIfSet(onExpansion, notice->itemNew.hItem, notice->action == TVE_EXPAND);
    case NM_DBLCLK:
    case NM_RETURN: return CallIfSet(onActivation);
    default: return false;
    }
}

} // namespace orvik
