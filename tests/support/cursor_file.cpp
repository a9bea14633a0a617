#include "tests/support/cursor_file.h"

#include <cstdint>

namespace standin {

std::string MakeCursorFile(int hotSpotX, int hotSpotY)
{
    std::string file;
    const auto put = [&](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            file.push_back(static_cast<char>(value >> (8 * i) & 0xFF));
    };
    constexpr int kSide = 32;
    constexpr int kMaskBytes = kSide * kSide / 8;
    constexpr int kHeaderBytes = 40;
    constexpr int kPaletteBytes = 8;
    constexpr int kImageBytes = kHeaderBytes + kPaletteBytes + 2 * kMaskBytes;
    constexpr int kDirectoryBytes = 6 + 16;

    // The directory: a cursor file with one image, its size, hot spot, length and place.
    put(0, 2), put(2, 2), put(1, 2);
    put(kSide, 1), put(kSide, 1), put(0, 1), put(0, 1);
    put(hotSpotX, 2), put(hotSpotY, 2);
    put(kImageBytes, 4), put(kDirectoryBytes, 4);
    // The image: both masks one above the other, of one bit a pixel, in black and white.
    put(kHeaderBytes, 4), put(kSide, 4), put(2 * kSide, 4), put(1, 2), put(1, 2);
    for (int field = 0; field < 6; ++field)
        put(0, 4);
    put(0x000000, 4), put(0xFFFFFF, 4);
    file.append(2 * kMaskBytes, '\0');
    return file;
}

} // namespace standin
