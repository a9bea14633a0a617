/*
 * Puts the settings entry into the extensions menu and takes the time selection from the razor
 * edits for the ruler and arrange menu; other menus are left as they are.
 */
#include "plugin/menu_hook.h"

#include "arrange/razor_commands.h"
#include "base/text.h"
#include "platform/reaper/boundary.h"
#include "windows/settings_window.h"

namespace orvik {

void OnHookCustomMenu(const char* menuId, void* menu, int)
{
    Guarded("the menu hook", [&] {
        // A null id is read as empty text and so matches neither menu.
        const std::string_view id = TextOrEmpty(menuId);
        if (id == "Main extensions")
            AddSettingsMenuEntry(static_cast<HMENU>(menu));
        else if (id == "Ruler/arrange context")
            TimeSelectionFromRazorEdits();
    });
}

} // namespace orvik
