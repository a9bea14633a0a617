#pragma once

#include <windows.h>

// The browser panel opens and collapses through drags of its docker's splitter, posted as mouse
// messages. The width to reopen to is kept in the extension's state.

namespace orvik {

/// Collapses an open panel, remembering its width, and returns false; or reopens it, and returns
/// true.
bool ToggleBrowserPanel();

/// Reopens a collapsed panel; an open one stays as it is.
void OpenBrowserPanel();

/// Posts a drag of the docker's right edge: in `steps` moves by `distance`, or closed.
void DragDockSplitter(HWND docker, bool collapse, int steps, bool buttonAlreadyDown, int distance);

/// Snaps the splitter shut or open as the user drags it past 100 pixels, and lays the panel out.
void HookBrowserDock(HWND docker);

/// Other windows share the panel's docker only by mistake, and are closed.
void EmptyBrowserDocker(HWND docker);

/// What set-up stores: the panel is open, or collapsed to nothing that could be restored.
void StoreBrowserPanelOpen();

} // namespace orvik
