#pragma once

#include <filesystem>
#include <string_view>

namespace standin {

/// The absolute Windows path of a UTF-8 path from outside. Under Wine that is a Unix path.
[[nodiscard]] std::filesystem::path PathFromOutside(std::string_view path);

/// The same for the path in an environment variable; empty when that is not set.
[[nodiscard]] std::filesystem::path PathFromEnvironment(const char* name);

} // namespace standin
