#pragma once

#include "model/registrations.h"

#include <string>
#include <vector>

namespace standin {

/// A function that the extension offers to the host's scripts, as its definition text describes it.
struct ScriptFunction {
    std::string name;
    std::string resultType;

    /// Both separated by commas.
    std::string argumentTypes;
    std::string argumentNames;

    std::string help;
};

/// Sorted by name.
[[nodiscard]] std::vector<ScriptFunction>
RegisteredScriptFunctions(const Registrations& registrations);

} // namespace standin
