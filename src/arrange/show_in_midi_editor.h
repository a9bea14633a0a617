#pragma once

#include "platform/reaper/types.h"

namespace orvik {

/// Shows a MIDI item in the MIDI editor that is open and visible; with `select`, as the only
/// selected item. Does nothing for other items, or without such an editor.
void ShowItemInOpenMidiEditor(MediaItem* item, bool select);

} // namespace orvik
