#pragma once

#include <cstdint>

namespace orvik::gfx {

/// A pixel: 0xAARRGGBB.
using Color = std::uint32_t;

constexpr Color kOpaque = 0xFF000000;

/// Windows and the host keep red in the lowest byte. The result has no alpha.
constexpr Color FromNative(std::uint32_t native)
{
    return (native & 0xFF) << 16 | (native & 0xFF00) | (native >> 16 & 0xFF);
}

constexpr std::uint32_t ToNative(Color color)
{
    return FromNative(color);
}

} // namespace orvik::gfx
