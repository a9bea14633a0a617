/*
 * Wraps the native combo box and list box as lists that pair each text with a number of the
 * caller's. The number is stored as item data, so it stays with its text when indexes shift.
 * Selection reports from the user arrive through `HandleMessage` and go to `onSelection` with the
 * index.
 */
#include "ui/controls/lists.h"

#include "base/numbers.h"
#include "core/console.h"
#include "core/host/theme_metrics.h"
#include "platform/win32/wide_text.h"

namespace orvik {

WinComboBox::WinComboBox(DialogWindow& parent, int id) : WinControl{parent, id}
{
    const auto scaled = [scale = GetThemeDpiScale()](int size) { return RoundToInt(size * scale); };
    // The order is x, width, y, height: at a scale of 2 that makes 2, 126, 2 and 44.
    const ControlBounds bounds{scaled(1), scaled(63), scaled(1), scaled(22)};
    if (!CreateNativeWindow({L"COMBOBOX", "combo", WS_VSCROLL | CBS_DROPDOWNLIST, bounds}))
        PrintToConsole("ComboBox could not be created\n");
}

void WinComboBox::AddItem(std::string_view text, int value)
{
    // The converted text is a temporary that lives until this statement ends, long enough for the
    // list to copy it. A negative answer means nothing was added.
    const LRESULT index = Send(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(ToWide(text).c_str()));
    if (index >= 0)
        Send(CB_SETITEMDATA, index, value);
}

int WinComboBox::GetSelectedIndex() const
{
    // Without the check a lost window would answer 0, which is the first item.
    return Handle() ? static_cast<int>(Send(CB_GETCURSEL)) : -1;
}

int WinComboBox::GetItemData(int index) const
{
    // A lost window counts 0 items, so the result is -1 rather than a 0 that looks like stored
    // data.
    const bool exists = IsIndexInRange(index, Send(CB_GETCOUNT));
    return exists ? static_cast<int>(Send(CB_GETITEMDATA, index)) : -1;
}

void WinComboBox::SelectItemByData(int value)
{
    for (int index = 0; index < Send(CB_GETCOUNT); ++index) {
        if (GetItemData(index) == value) {
            // Selecting by message raises no CBN_SELCHANGE, so `onSelection` does not run. Without
            // a match the selection stays.
            SetSelectedIndex(index);
            return;
        }
    }
}

bool WinComboBox::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    return IsOwnCommand(message, wParam, lParam, CBN_SELCHANGE) &&
           CallIfSet(onSelection, GetSelectedIndex());
}

WinListBox::WinListBox(DialogWindow& parent) : WinControl{parent}
{
    constexpr ControlBounds kBounds{.x = 5, .width = 30, .y = 5, .height = 20};
    // LBS_NOTIFY is what makes the list box report selection changes.
    if (!CreateNativeWindow({L"LISTBOX", "list", WS_VSCROLL | LBS_NOTIFY, kBounds}))
        PrintToConsole("ListBox could not be created\n");
}

void WinListBox::AddItem(std::string_view text, int value)
{
    const LRESULT index = Send(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(ToWide(text).c_str()));
    if (index >= 0)
        Send(LB_SETITEMDATA, index, value);
}

void WinListBox::RemoveItem(int index)
{
    // Items behind the removed one move up: after removing index 1, the former index 2 is 1.
    if (IsIndexInRange(index, Send(LB_GETCOUNT)))
        Send(LB_DELETESTRING, index);
}

std::string WinListBox::GetItemText(int index) const
{
    const LRESULT length = index < 0 ? 0 : Send(LB_GETTEXTLEN, index);
    if (length < 1)
        return {};
    // One more for the terminator that the list writes: a length of 5 needs 6, and the resize
    // below drops it again.
    std::wstring text(length + 1, L'\0');
    Send(LB_GETTEXT, index, reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<std::size_t>(length));
    return ToUtf8(text);
}

int WinListBox::GetItemData(int index) const
{
    const bool exists = IsIndexInRange(index, Send(LB_GETCOUNT));
    return exists ? static_cast<int>(Send(LB_GETITEMDATA, index)) : -1;
}

bool WinListBox::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    return IsOwnCommand(message, wParam, lParam, LBN_SELCHANGE) &&
           CallIfSet(onSelection, static_cast<int>(Send(LB_GETCURSEL)));
}

} // namespace orvik
