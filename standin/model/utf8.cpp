#include "model/utf8.h"

#include <algorithm>
#include <cstdint>

namespace standin {
namespace {

/// The well-formed sequences by their first byte: how many bytes follow it, and the range that the
/// byte after it must lie in. Every later byte lies in 80..BF.
struct LeadByte {
    std::uint8_t first;
    std::uint8_t last;
    int following;
    std::uint8_t lowestNext;
    std::uint8_t highestNext;
};

constexpr LeadByte kLeadBytes[] = {
    {0xC2, 0xDF, 1, 0x80, 0xBF}, {0xE0, 0xE0, 2, 0xA0, 0xBF}, {0xE1, 0xEC, 2, 0x80, 0xBF},
    {0xED, 0xED, 2, 0x80, 0x9F}, {0xEE, 0xEF, 2, 0x80, 0xBF}, {0xF0, 0xF0, 3, 0x90, 0xBF},
    {0xF1, 0xF3, 3, 0x80, 0xBF}, {0xF4, 0xF4, 3, 0x80, 0x8F},
};

bool IsBetween(std::uint8_t byte, std::uint8_t low, std::uint8_t high)
{
    return byte >= low && byte <= high;
}

} // namespace

bool IsUtf8(std::string_view text)
{
    const auto* byte = reinterpret_cast<const std::uint8_t*>(text.data());
    const std::uint8_t* const end = byte + text.size();
    while (byte != end) {
        if (*byte < 0x80) {
            ++byte;
            continue;
        }
        const auto lead = std::ranges::find_if(
            kLeadBytes, [&](const LeadByte& row) { return IsBetween(*byte, row.first, row.last); });
        if (lead == std::end(kLeadBytes) || end - byte <= lead->following ||
            !IsBetween(byte[1], lead->lowestNext, lead->highestNext))
            return false;
        for (int i = 2; i <= lead->following; ++i) {
            if (!IsBetween(byte[i], 0x80, 0xBF))
                return false;
        }
        byte += lead->following + 1;
    }
    return true;
}

} // namespace standin
