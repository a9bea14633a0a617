#pragma once

#include "platform/reaper/types.h"

#include <vector>

#include <windows.h>

namespace orvik {

/// Lays a field over the arrange view. When it loses the focus, the active takes of the items that
/// are selected now get its text as their name. Null when there is no such take.
HWND OpenRenameItemsWindow(HWND parent);

/// Keeps an open field on the label of its first item. The arrange view calls this as it paints.
void FollowRenamedItem();

/// In track order. Items without takes add nothing.
std::vector<MediaItem_Take*> CollectItemTakes(bool selectedOnly, bool activeOnly);

} // namespace orvik
