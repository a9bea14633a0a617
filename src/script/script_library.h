#pragma once

#include "script/registration.h"

#include <span>

namespace orvik {

/// The records of the 32 functions of the script library: arrays, script-built windows, an
/// envelope hash and test functions, each with its wrapper as both of its forms. They are built
/// on first use and offered to no host: registering one takes `ExportScriptFunction`.
std::span<const ScriptFunctionDef> ScriptLibraryRecords();

/// The name of each record of `ScriptLibraryRecords`, in the same order.
std::span<const std::string_view> ScriptLibraryNames();

} // namespace orvik
