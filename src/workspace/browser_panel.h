#pragma once

#include <vector>

#include <windows.h>

// The host's media explorer and effect browser, docked together in the left docker as one panel.
// Their folder trees sit on the left, one above the other, and the list of the one in front on the
// right.

namespace orvik {

/// The windows that the set-up found. Any may be null or gone: check before use.
struct BrowserPanelWindows {
    HWND mediaExplorer = nullptr;
    HWND fxBrowser = nullptr;
    HWND dock = nullptr;
    HWND mediaList = nullptr;
    HWND mediaTree = nullptr;
    HWND fxList = nullptr;
    HWND fxTree = nullptr;
    HWND search = nullptr;
    HWND fxFilter = nullptr;
};

inline BrowserPanelWindows g_BrowserPanel;

/// The media explorer's search box, and the effect browser's filter that follows it.
inline constexpr int kMediaExplorerSearchId = 1015;
inline constexpr int kFxBrowserFilterId = 1139;
/// What either tells its browser when its text was changed.
inline constexpr WORD kSearchTextChanged = CBN_EDITCHANGE;

/// Once at start-up: docks and subclasses both browsers, and reports on the console each window
/// that it could not find.
void SetUpBrowserPanel();

/// Places both browsers in the docker, and the effect browser's panes beside the media explorer's.
void LayoutBrowserPanel();

/// How far the effect browser sits below the panel's top, in pixels.
int BrowserPanelHeaderHeight();

/// Finds both browsers again and brings forward the one that is behind.
void SwapBrowserPanelFront();

/// The main window's visible children.
std::vector<HWND> VisibleMainWindowChildren();

} // namespace orvik
