#pragma once

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace standin {

/// Paths are UTF-8, as the caller wrote them.
struct Options {
    std::string file;
    std::vector<std::string> actions;
    int ticks = 0;
    std::string save;
    std::string screenshot;
    bool listActions = false;
    bool listScriptFunctions = false;
    bool window = false;
    bool help = false;
};

/// Something that the caller asked for cannot be done. Its text is for the caller.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Throws a `Failure`.
[[nodiscard]] Options ParseOptions(std::span<const std::string> arguments);

[[nodiscard]] std::string_view Usage();

} // namespace standin
