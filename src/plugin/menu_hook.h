#pragma once

namespace orvik {

/// The host's "hookcustommenu": called as one of its menus is built, and before each showing.
void OnHookCustomMenu(const char* menuId, void* menu, int flag);

} // namespace orvik
