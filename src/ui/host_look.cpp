/*
 * Gives a dialog the host's icon and colours. `ForwardThemeColorMessage` sets the icon when the
 * dialog starts and passes colour questions on to the host's main window. `ThemeListColorHook`
 * serves list and tree views, which take their colours by message instead: it sets the base
 * colours when the dialog paints and recolours highlighted rows through custom draw. The caller
 * must keep one `ListColors` for each control between messages, since it records what the control
 * was last told.
 */
#include "ui/host_look.h"

#include "base/until_unload.h"
#include "core/host/theme_colors.h"
#include "core/plugin_record.h"
#include "platform/reaper/functions.h"
#include "platform/win32/handles.h"

#include <windows.h>

#include <commctrl.h>
#include <shellapi.h>

namespace orvik {
namespace {

constexpr ListColors kPlainColors{.background = 0xFFFFFF, .text = 0, .grid = 0xE0E0E0};

UntilUnload<UniqueHandle<HICON>> g_WindowIcon;

UniqueHandle<HICON> ExtractProgramIcon()
{
    wchar_t program[4096]{};
    // A null module names the program of the process, which is the host, and not the module that
    // holds this code.
    GetModuleFileNameW(nullptr, program, std::size(program));
    const HICON icon = ExtractIconW(g_ModuleInstance, program, 0);
    // 1 means that the file cannot hold icons.
    return UniqueHandle<HICON>{reinterpret_cast<INT_PTR>(icon) == 1 ? nullptr : icon};
}

bool IsTree(ListLook look)
{
    return look == ListLook::ThemedTree || look == ListLook::PlainTree;
}

bool IsThemed(ListLook look)
{
    return look == ListLook::ThemedList || look == ListLook::ThemedTree;
}

void ApplyColors(HWND child, ListLook look, const ThemeColors& theme, ListColors& applied)
{
    const ListColors themed{.background = theme[ThemeColor::ListBackground],
                            .text = theme[ThemeColor::ListText],
                            .grid = theme[ThemeColor::ListGrid]};
    const ListColors wanted = IsThemed(look) ? themed : kPlainColors;
    // Stores the wanted colours and compares them with the old ones in one step, so a paint with
    // unchanged colours sends nothing.
    if (std::exchange(applied, wanted) == wanted)
        return;
    if (IsTree(look)) {
        SendMessageW(child, TVM_SETBKCOLOR, 0, wanted.background);
        SendMessageW(child, TVM_SETTEXTCOLOR, 0, wanted.text);
    } else {
        SendMessageW(child, LVM_SETBKCOLOR, 0, wanted.background);
        SendMessageW(child, LVM_SETTEXTBKCOLOR, 0, wanted.background);
        SendMessageW(child, LVM_SETTEXTCOLOR, 0, wanted.text);
    }
}

bool IsRowHighlighted(const NMCUSTOMDRAW& draw, ListLook look)
{
    const HWND child = draw.hdr.hwndFrom;
    // `dwItemSpec` is the item's handle in a tree and the row's index in a list. A drop target
    // counts as highlighted too.
    if (IsTree(look))
        return SendMessageW(child, TVM_GETITEMSTATE, draw.dwItemSpec, 0xFF) &
               (TVIS_SELECTED | TVIS_DROPHILITED);
    return SendMessageW(child, LVM_GETITEMSTATE, draw.dwItemSpec, LVIS_SELECTED | LVIS_DROPHILITED);
}

void ColorHighlightedRow(NMCUSTOMDRAW& draw, ListLook look, const ThemeColors& theme)
{
    const bool hasFocus = GetFocus() == draw.hdr.hwndFrom;
    const auto color = [&](auto& row) {
        row.clrTextBk = theme[hasFocus ? ThemeColor::SelectedRow : ThemeColor::InactiveSelectedRow];
        row.clrText = theme[hasFocus ? ThemeColor::SelectedText : ThemeColor::InactiveSelectedText];
    };
    // Both structures begin with an `NMCUSTOMDRAW`, so each cast is valid only for the kind of
    // control that sent it.
    if (IsTree(look))
        color(reinterpret_cast<NMTVCUSTOMDRAW&>(draw));
    else
        color(reinterpret_cast<NMLVCUSTOMDRAW&>(draw));

    // Windows paints a row that it knows to be selected in the system's colours.
    draw.uItemState &= ~CDIS_SELECTED;
}

bool AnswerCustomDraw(HWND dialog, NMCUSTOMDRAW& draw, ListLook look, bool wantsGrid,
                      const ThemeColors& theme)
{
    LRESULT result = CDRF_DODEFAULT;
    // Without `CDRF_NOTIFYITEMDRAW` the control would not announce its single rows, and the next
    // branch would not run.
    if (draw.dwDrawStage == CDDS_PREPAINT)
        result = CDRF_NOTIFYITEMDRAW | (wantsGrid && !IsTree(look) ? CDRF_NOTIFYPOSTPAINT : 0);
    else if (draw.dwDrawStage == CDDS_ITEMPREPAINT && IsRowHighlighted(draw, look))
        ColorHighlightedRow(draw, look, theme);
    else
        return false;
    // The return value of a dialog procedure only says that the notification was handled; the
    // control gets its answer from here.
    SetWindowLongPtrW(dialog, DWLP_MSGRESULT, result);
    return true;
}

} // namespace

void SetWindowIconFromModule(HWND window)
{
    // `WM_SETICON` does not pass on ownership, so this one icon serves each window and must
    // outlive them. A failed extraction is tried again on the next call.
    UniqueHandle<HICON>& icon = g_WindowIcon.GetOrCreate();
    if (!icon)
        icon = ExtractProgramIcon();
    if (icon)
        SendMessageW(window, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon.get()));
}

INT_PTR ForwardThemeColorMessage(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam,
                                 bool includeEdit)
{
    const auto askHost = [&] {
        return SendMessageW(reaper::GetMainHwnd(), message, wParam, lParam);
    };
    switch (message) {
    case WM_INITDIALOG: SetWindowIconFromModule(dialog); return 0;
    case WM_CTLCOLOREDIT: return includeEdit ? askHost() : 0;
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC: return askHost();
    default: return 0;
    }
}

bool ThemeListColorHook(HWND dialog, UINT message, LPARAM lParam, ListColors& applied, int childId,
                        ListLook look, bool wantsGrid)
{
    const std::optional<ThemeColors> theme = ThemeColors::Current();
    if (!theme)
        return false;

    switch (message) {
    case WM_CREATE:
    // A new control has none of the colours yet, so the record of them is cleared.
    case WM_INITDIALOG: applied = {}; return false;
    case WM_PAINT: ApplyColors(GetDlgItem(dialog, childId), look, *theme, applied); return false;
    case WM_NOTIFY: {
        auto* draw = reinterpret_cast<NMCUSTOMDRAW*>(lParam);
        // Every notification starts with an `NMHDR`, so the code and the id are checked before the
        // rest is read as custom draw.
        return draw && draw->hdr.code == NM_CUSTOMDRAW &&
               draw->hdr.idFrom == static_cast<UINT_PTR>(childId) &&
               AnswerCustomDraw(dialog, *draw, look, wantsGrid, *theme);
    }
    default: return false;
    }
}

} // namespace orvik
