#pragma once

#include <fmt/format.h>

#include <cstdio>
#include <string>
#include <utility>

namespace orvik {

/// Writes a line to a standard stream. The host normally has none, so failing to write is no
/// error here, as it is to `fmt::print`.
template <typename... Arguments>
void Trace(std::FILE* stream, fmt::format_string<Arguments...> format, Arguments&&... arguments)
{
    const std::string line = fmt::format(format, std::forward<Arguments>(arguments)...) + '\n';
    std::fwrite(line.data(), 1, line.size(), stream);
}

} // namespace orvik
