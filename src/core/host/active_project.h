#pragma once

#include <string>

namespace orvik {

/// Empty while the project has not been saved.
std::string GetActiveProjectFile();

/// With `checkExtension`: whether the active project's file is one of the host's own, or a backup
/// of one. Without: whether the active project is the one being loaded or saved.
bool IsCurrentProjectRpp(bool checkExtension);

} // namespace orvik
