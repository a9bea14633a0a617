#pragma once

#include <string>

namespace orvik {

/// Empty while the project has not been saved.
std::string GetActiveProjectFile();

/// The file's name without a lower-case ".rpp", or "untitled".
std::string GetProjectName();

/// Without a separator at the end. Empty while the project has not been saved.
std::string GetProjectDirectory();

/// With `checkExtension`: whether the active project's file is one of the host's own, or a backup
/// of one. Without: whether the active project is the one being loaded or saved.
bool IsCurrentProjectRpp(bool checkExtension);

} // namespace orvik
