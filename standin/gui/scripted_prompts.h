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

} // namespace standin
