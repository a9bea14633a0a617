#pragma once

#include "model/project/chunk.h"

namespace standin {

/// Bytes as the lines of a binary block.
[[nodiscard]] Lines EncodeBase64(std::string_view bytes);
[[nodiscard]] std::string DecodeBase64(const Lines& lines);

} // namespace standin
