#pragma once

#include <windows.h>

// Makes a dialog of ours look like one of the host's.

namespace orvik {

/// Gives the window the icon of the host's program.
void SetWindowIconFromModule(HWND window);

/// For a dialog procedure: sets the icon and has the host answer the messages that ask for a
/// control's colours. 0 for every other message.
INT_PTR ForwardThemeColorMessage(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam,
                                 bool includeEdit);

/// The colours that a list or tree has been given.
struct ListColors {
    COLORREF background = 0;
    COLORREF text = 0;
    COLORREF grid = 0;

    friend bool operator==(const ListColors&, const ListColors&) = default;
};

enum class ListLook { ThemedList = 0, ThemedTree = 1, PlainList = 2, PlainTree = 3 };

/// For a dialog procedure: keeps a list view or tree view in the colours of the host's theme. True
/// when it has answered the message, whose result it has then set.
bool ThemeListColorHook(HWND dialog, UINT message, LPARAM lParam, ListColors& applied, int childId,
                        ListLook look, bool wantsGrid);

} // namespace orvik
