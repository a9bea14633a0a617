#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orvik::live {

std::string StripWhitespace(std::string_view text);

/// Nothing unless the text is pairs of hexadecimal digits. An odd length is told on the console.
std::optional<std::string> HexToBytes(std::string_view hex);

} // namespace orvik::live
