#pragma once

#include <string>
#include <string_view>

namespace orvik {

/// Standard Base64, with "=" to fill the last group and no line breaks.
std::string Base64Encode(std::string_view bytes);

} // namespace orvik
