#pragma once

#include <cstddef>

namespace standin {

/// The take accessors that the extension made and has not destroyed.
[[nodiscard]] std::size_t LiveAccessorCount();

} // namespace standin
