#pragma once

#include "platform/reaper/types.h"

#include <optional>
#include <string>
#include <string_view>

namespace standin {

using reaper::Guid;

/// A fresh identity. Any thread.
[[nodiscard]] Guid NewGuid();

/// "{01234567-89AB-CDEF-0123-456789ABCDEF}"
[[nodiscard]] std::string GuidText(const Guid& guid);
[[nodiscard]] std::optional<Guid> ParseGuid(std::string_view text);

} // namespace standin
