#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

// Where things are, as scripts/test tells the tests.

namespace standin {

[[nodiscard]] std::filesystem::path DllPath();

/// Below the project's root: "examples/sketch.rpp".
[[nodiscard]] std::filesystem::path SourcePath(std::string_view relative);

/// Below the folder of reference material, which a machine may not have: "host/call-shapes.tsv".
[[nodiscard]] std::filesystem::path ReferencePath(std::string_view relative);

/// The files with an extension, in any case, in a folder of reference material; sorted. A test
/// skips when there are none.
[[nodiscard]] std::vector<std::filesystem::path> ReferenceFiles(std::string_view folder,
                                                                std::string_view extension);

} // namespace standin
