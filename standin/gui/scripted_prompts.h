#pragma once

#include "gui/import_patch.h"

namespace standin {

/// While it lives, the message boxes and pop-up menus that a module asks Windows for wait for no
/// user: `Host::boxes` and `PopupMenus` answer and record them.
class ScriptedPrompts {
public:
    explicit ScriptedPrompts(HMODULE module);

private:
    ImportPatch patches_[3];
};

/// The common controls of the host's windows. Their edit fields open a menu of their own on a
/// right-click, which their module asks Windows for.
[[nodiscard]] HMODULE CommonControlsModule();

} // namespace standin
