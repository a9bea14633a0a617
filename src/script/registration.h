#pragma once

#include "platform/reaper/records.h"
#include "script/argument_slots.h"

#include <span>
#include <string>
#include <string_view>

// Offers functions to the host's scripts. What is registered stays so until the extension unloads.

namespace orvik {

/// What the host is told about a function. Types and names are separated by commas.
struct ScriptSignature {
    std::string_view returnType;
    std::string_view parameterTypes;
    std::string_view parameterNames;
    std::string_view help;
};

/// All that is registered for one function. The keys are empty until it is given a name.
struct ScriptFunctionDef {
    const void* function = nullptr;
    ScriptWrapper wrapper = nullptr;
    std::string varargKey;
    std::string functionKey;
    std::string definitionKey;

    /// The four texts of the signature, each followed by a zero byte.
    std::string definition;

    /// Leaves the wrapper unregistered, and so hides the function from scripts.
    bool noVararg = false;
};

/// `function` serves as the direct form too.
ScriptFunctionDef MakeScriptApiRecord(const ScriptSignature& signature, ScriptWrapper function,
                                      bool noVararg = false);

/// Names the record and adds it to those that `RegisterExportedFunctions` registers.
void ExportScriptFunction(ScriptFunctionDef record, std::string_view name);

/// False without a plug-in record, and after the first function of which the host refuses a key;
/// those that follow it are then left out.
bool RegisterExportedFunctions(const reaper::PluginRecord* plugin);

/// Takes back the direct forms of the exported functions. Their other keys stay.
void UnregisterScriptApiRecords();

struct ScriptApiTableEntry {
    std::string_view name;
    ScriptForms forms;
    ScriptSignature signature;
};

/// Registers each row at once, whatever the host answers.
void RegisterScriptApiTable(std::span<const ScriptApiTableEntry> table);

/// The host shows `message` as the error of the script that called.
void ReportToScript(const std::string& message);

} // namespace orvik
