#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orvik {

/// Nothing when the text is not well-formed UTF-8.
std::optional<std::u16string> DecodeUtf8(std::string_view text);

/// The length that `DecodeUtf8` would give, without making the text.
std::optional<std::size_t> Utf16Length(std::string_view text);

/// The text as well-formed UTF-8 on one line, such as a name that came from a file: each byte of
/// a broken sequence becomes U+FFFD, and each control character or line break a blank.
std::string ToOneLineOfText(std::string_view text);

/// Half a surrogate pair becomes U+FFFD.
std::string EncodeUtf8(std::u16string_view text);

} // namespace orvik
