#pragma once

#include "model/project_tabs.h"

// Between a project's configuration variables and zoom, and the lines of its text that hold them.

namespace standin {

/// What the project's lines do not give goes back to its default.
void ReadSettingLines(ProjectTab& tab);

/// Rewrites only the numbers that have changed.
void WriteSettingLines(ProjectTab& tab);

} // namespace standin
