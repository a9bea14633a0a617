/*
 * Encodes bytes three at a time, packing each group into 24 bits and reading four characters from
 * it.
 */
#include "base/base64.h"

namespace orvik {

std::string Base64Encode(std::string_view bytes)
{
    constexpr std::string_view kAlphabet =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    constexpr std::size_t kGroup = 3;

    std::string text;
    text.reserve((bytes.size() + kGroup - 1) / kGroup * 4);
    for (std::size_t start = 0; start < bytes.size(); start += kGroup) {
        const std::size_t count = std::min(kGroup, bytes.size() - start);
        unsigned group = 0;
        for (std::size_t i = 0; i < kGroup; ++i) {
            // Through unsigned char, since a negative char would smear its sign over the group.
            const unsigned byte = i < count ? static_cast<unsigned char>(bytes[start + i]) : 0;
            group = group << 8 | byte;
        }
        // One byte yields two characters and "==".
        for (std::size_t i = 0; i < 4; ++i)
            text += i <= count ? kAlphabet[group >> (18 - 6 * i) & 0x3F] : '=';
    }
    return text;
}

} // namespace orvik
