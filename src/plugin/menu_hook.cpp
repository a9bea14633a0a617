#include "plugin/menu_hook.h"

#include "base/text.h"
#include "platform/reaper/boundary.h"
#include "windows/settings_window.h"

namespace orvik {

void OnHookCustomMenu(const char* menuId, void* menu, int)
{
    Guarded("the menu hook", [&] {
        if (TextOrEmpty(menuId) == "Main extensions")
            AddSettingsMenuEntry(static_cast<HMENU>(menu));
    });
}

} // namespace orvik
