#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace standin {

/// An identity, laid out as Windows' `GUID`.
struct Guid {
    std::uint32_t data1 = 0;
    std::uint16_t data2 = 0;
    std::uint16_t data3 = 0;
    std::array<std::uint8_t, 8> data4{};

    auto operator<=>(const Guid&) const = default;
};

/// A fresh identity. Any thread.
[[nodiscard]] Guid NewGuid();

/// "{01234567-89AB-CDEF-0123-456789ABCDEF}"
[[nodiscard]] std::string GuidText(const Guid& guid);
[[nodiscard]] std::optional<Guid> ParseGuid(std::string_view text);

} // namespace standin
