#pragma once

#include <string>

// The texts that the command line prints.

namespace standin {

class Host;

[[nodiscard]] std::string ActionRows(Host& host);
[[nodiscard]] std::string ScriptFunctionRows(Host& host);

/// The console, the message boxes and a summary of the active project.
[[nodiscard]] std::string RunReport(Host& host);

} // namespace standin
