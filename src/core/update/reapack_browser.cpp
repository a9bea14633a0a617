/*
 * Operates ReaPack's browser window from outside, by window messages. It opens the browser, waits
 * for its window, fills in the search field, selects our package in the list and then queues the
 * commands that install it. The steps depend on that order, since the commands act on the
 * browser's selection. A missing window or search field ends the attempt silently.
 */
#include "core/update/reapack_browser.h"

#include "base/text.h"
#include "core/host/wait_for_window.h"
#include "platform/reaper/commands.h"
#include "platform/win32/wide_text.h"
#include "platform/win32/window_search.h"

#include <optional>
#include <string>

#include <commctrl.h>

namespace orvik {
namespace {

constexpr std::string_view kPackageName = "Orvik_Extension";
constexpr int kLongestCellText = 256;

// ReaPack's own numbers for the controls and commands of its browser.
constexpr int kSearchFieldId = 222;
constexpr int kSearchNotification = 5;
constexpr int kPackageListId = 212;
constexpr int kPackageMenuCommand = 300;
constexpr int kActionsButtonId = 215;
constexpr int kInstallSequence[] = {kPackageMenuCommand, kActionsButtonId, kPackageMenuCommand,
                                    kActionsButtonId, IDOK};

std::string ReadColumnTitle(HWND header, int column)
{
    // The zeroed buffer reads as empty text if the control fills in nothing. Longer titles are cut
    // at 255 characters and a terminator.
    wchar_t text[kLongestCellText]{};
    HDITEMW item{.mask = HDI_TEXT, .pszText = text, .cchTextMax = kLongestCellText};
    Header_GetItem(header, column, &item);
    return ToUtf8(text);
}

std::string ReadCell(HWND list, int row, int column)
{
    wchar_t text[kLongestCellText]{};
    ListView_GetItemText(list, row, column, text, kLongestCellText);
    return ToUtf8(text);
}

std::optional<int> FindColumn(HWND list, std::string_view title)
{
    // A null list gives no header and thus no columns, so the caller needs no check of its own for
    // a list that was not found.
    const HWND header = ListView_GetHeader(list);
    for (int column = 0; column < Header_GetItemCount(header); ++column) {
        if (EqualsIgnoringCase(ReadColumnTitle(header, column), title))
            return column;
    }
    return std::nullopt;
}

void SelectOnlyRow(HWND list, int row)
{
    constexpr int kEveryRow = -1;
    // Index -1 addresses all rows at once. This has to come before the next call, or it would
    // clear the wanted row as well.
    ListView_SetItemState(list, kEveryRow, 0, LVIS_SELECTED);
    ListView_SetItemState(list, row, LVIS_FOCUSED | LVIS_SELECTED, LVIS_FOCUSED | LVIS_SELECTED);
    ListView_EnsureVisible(list, row, FALSE);
}

} // namespace

void OpenReaPackBrowser()
{
    RunNamedCommand("_REAPACK_BROWSE");
    const HWND browser =
        WaitForWindow(kWindowTimeout, FindHostWindowByTitle, TitleMatch::Exact, "Browse packages");
    const HWND searchField = GetDlgItem(browser, kSearchFieldId);
    // `GetDlgItem` also gives null for a null window, so this one test covers a missing browser
    // and a missing field.
    if (!searchField)
        return;

    const auto sender = reinterpret_cast<LPARAM>(browser);
    SetFocus(searchField);
    WriteWindowText(searchField, kPackageName);
    // Sent rather than posted, so the browser's handler has returned before the list is searched
    // for the row.
    SendMessageW(browser, WM_COMMAND, MAKEWPARAM(kSearchFieldId, kSearchNotification), sender);
    SelectPackageRow(GetDlgItem(browser, kPackageListId), kPackageName);

    // Posted rather than sent, so a command that opens a menu or a dialog cannot hold up the
    // queuing of the later ones. They reach the browser's queue in the order of the array.
    for (const int command : kInstallSequence)
        PostMessageW(browser, WM_COMMAND, command, command == kPackageMenuCommand ? 0 : sender);
}

void SelectPackageRow(HWND list, std::string_view text)
{
    const std::optional<int> column = FindColumn(list, "Package");
    if (!column)
        return;
    for (int row = 0; row < ListView_GetItemCount(list); ++row) {
        if (ContainsIgnoringCase(ReadCell(list, row, *column), text)) {
            SelectOnlyRow(list, row);
            return;
        }
    }
}

} // namespace orvik
