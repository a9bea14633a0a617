#pragma once

#include "core/host/menu_ini.h"

namespace orvik {

/// Shows the buttons of one of the host's toolbars as a menu at the pointer, and runs the choice.
///
/// A script can have its entry grayed unless the selection suits it, by naming tags in its first
/// line: "_MwAs" (audio items only), "_MwMs" (MIDI items only), "_MwIs" (any item), "_MwTs" (a
/// track), "_MwRs" (a razor area).
void ShowToolbarAsPopupMenu(ToolbarKind kind, int number);

enum class SelectedItemsKind { Neither = -1, Audio = 0, Midi = 1, Both = 2 };

/// What the active takes of the selected items hold.
SelectedItemsKind GetSelectedItemsKind();

} // namespace orvik
