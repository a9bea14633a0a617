#pragma once

#include <windows.h>

// Each browser of the panel shows a copy of the other's folder tree where that tree would be. A
// click on a copy brings the other browser to the front, its tree scrolled as the copy was.

namespace orvik {

/// Made on the first call with the parent given then; later calls move it back to its start.
HWND OpenFxTreeWindow(HWND parent);
HWND OpenMediaTreeWindow(HWND parent);

/// Null until opened, and once the window is gone.
HWND FxTreeMirrorWindow();
HWND MediaTreeMirrorWindow();

/// Copies the effect browser's tree into the media explorer's copy, and the other way round.
void MirrorFxBrowserTree();
void MirrorMediaExplorerTree();

/// Vertically, then horizontally. Nothing for a window that is gone or for the same one twice.
void SyncScrollPosition(HWND source, HWND target);

/// The set-up's step: both copies in the browsers that exist, filled and hooked.
void MirrorBrowserTrees();

} // namespace orvik
