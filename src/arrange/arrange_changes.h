#pragma once

#include <windows.h>

// Polled changes of the arrange view: each reports whether its value differs from the last call's,
// which starts zeroed. Interface thread only.

namespace orvik {

bool SelectedItemCountChanged();

/// A first selected item appearing from none is no change; one that goes away is.
bool FirstSelectedItemChanged();

bool EditCursorChanged();

/// In whole pixels a second. The two keep values of their own.
bool HZoomChanged();
bool HZoomChangedAlt();

bool HScrollPosChanged();

/// In the project's seconds.
bool ArrangeViewStartChanged();
bool ArrangeViewEndChanged();
bool VScrollPosChanged();

void InvalidateWholeWindow(HWND window);

/// Has the active MIDI editor show what is selected.
void ReframeMidiEditor();

} // namespace orvik
