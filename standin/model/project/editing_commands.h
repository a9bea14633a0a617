#pragma once

#include "model/project/project.h"

#include <span>

namespace standin {

/// A command of the host's main section whose whole effect is on the project.
struct EditingCommand {
    int id;
    void (*run)(Project& project);
    /// The undo point that it makes; null for none.
    const char* undoDescription = nullptr;
};

[[nodiscard]] std::span<const EditingCommand> EditingCommands();

/// Runs the command and adds its undo point. False when `id` is not an editing command.
bool RunEditingCommand(Project& project, int id);

} // namespace standin
