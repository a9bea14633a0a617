#pragma once

#include "platform/reaper/functions.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>

namespace orvik {

/// Where a colour lies in the host's colour theme structure, in bytes.
enum class ThemeColor : std::size_t {
    SearchClearBackground = 416,
    SearchClearCross = 1108,
    ListBackground = 1188,
    ListText = 1192,
    ListGrid = 1196,
    SelectedRow = 1200,
    SelectedText = 1204,
    InactiveSelectedRow = 1208,
    InactiveSelectedText = 1212,
};

/// A view of the host's colour theme, good for one call.
class ThemeColors {
public:
    /// Nothing on a host whose structure is shorter than the one we know.
    static std::optional<ThemeColors> Current()
    {
        constexpr int kKnownSize = 1216;
        int size = 0;
        const void* theme = reaper::GetColorThemeStruct(&size);
        return theme && size >= kKnownSize ? std::optional{ThemeColors{theme}} : std::nullopt;
    }

    /// A native colour: red in the lowest byte.
    std::uint32_t operator[](ThemeColor which) const
    {
        std::uint32_t color = 0;
        std::memcpy(&color, m_bytes + static_cast<std::size_t>(which), sizeof color);
        return color;
    }

private:
    explicit ThemeColors(const void* theme) : m_bytes{static_cast<const std::byte*>(theme)} {}

    const std::byte* m_bytes;
};

} // namespace orvik
