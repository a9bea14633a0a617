#pragma once

#include <string_view>

namespace standin {

/// Whether the bytes are well-formed UTF-8, as the host's interface takes every text: no stray or
/// missing continuation byte, no longer form than needed, no surrogate and nothing past U+10FFFF.
[[nodiscard]] bool IsUtf8(std::string_view text);

} // namespace standin
