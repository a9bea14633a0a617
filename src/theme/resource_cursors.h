#pragma once

#include <string_view>

#include <windows.h>

namespace orvik {

/// The cursor file `name`.cur of the "Cursors" folder in the host's resource folder, or else the
/// cursor of the fallback id: the host program's up to 32000, the system's above. Never freed.
HCURSOR LoadCursorFromResourceFolder(std::string_view name, int fallbackId);

/// The cursors of the arrange view's zones. Null until loaded. Interface thread only.
struct ArrangeCursors {
    HCURSOR marquee = nullptr;
    HCURSOR leftResize = nullptr;
    HCURSOR rightResize = nullptr;
    HCURSOR handScroll = nullptr;
};

/// Once at load, from the user's files or the host program's own cursors.
void LoadArrangeCursors();

const ArrangeCursors& GetArrangeCursors();

} // namespace orvik
