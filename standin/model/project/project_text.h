#pragma once

#include "model/project/project.h"

namespace standin {

/// The project as the text of a project file.
[[nodiscard]] std::string ProjectText(const Project& project);
[[nodiscard]] Chunk WriteProject(const Project& project);

/// Replaces the project's contents. Objects whose identities are in the text keep their handles,
/// and media files are looked for beside `project.path`. False, with nothing changed, for a text
/// that is not a project.
bool ReadProjectText(Project& project, std::string_view text);
bool ReadProject(Project& project, const Chunk& chunk);

} // namespace standin
