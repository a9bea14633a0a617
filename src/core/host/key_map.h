#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The file in which the host keeps the user's shortcuts and scripts. We never write it.

namespace orvik {

std::string GetKeyMapIniPath();

/// The key map's script or shortcut lines, without line ends. Nothing when it cannot be read.
std::optional<std::vector<std::string>> ReadKeymapScriptEntries();
std::optional<std::vector<std::string>> ReadKeymapKeyEntries();

/// One shortcut, in the host's own numbers.
struct KeyMapBinding {
    int modifierFlags = 0;
    int keyCode = 0;
    std::string command;
    int section = 0;

    /// The flags and the key code, as in "9:65".
    std::string text;
};

/// In the file's order. A named command may be given with or without its underscore.
std::vector<KeyMapBinding> FindKeyBindingsForCommand(std::string_view commandId);

/// Lets several lookups share one reading of the key map. Start with an empty one.
using ScriptLineCache = std::optional<std::vector<std::string>>;

/// The first line of the script behind a command, up to its line feed. Empty when the command is
/// no script or the script cannot be read.
std::string ReadScriptOfCommand(int section, std::string_view commandId, ScriptLineCache& cache);

} // namespace orvik
