#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orvik {

/// Nothing when the text is not well-formed UTF-8.
std::optional<std::u16string> DecodeUtf8(std::string_view text);

/// Half a surrogate pair becomes U+FFFD.
std::string EncodeUtf8(std::u16string_view text);

} // namespace orvik
