/*
 * Decodes hexadecimal text into raw bytes. Text broken up by spaces or line ends has to go through
 * the stripping first, because the decoder takes a blank for a wrong digit.
 */
#include "live_import/hex_dump.h"

#include "base/text.h"
#include "core/console.h"

namespace orvik::live {
namespace {

constexpr int kNotADigit = -1;

constexpr int HexDigitValue(char c)
{
    if (IsDigit(c))
        return c - '0';
    const char letter = ToLower(c);
    return letter >= 'a' && letter <= 'f' ? letter - 'a' + 10 : kNotADigit;
}

} // namespace

std::string StripWhitespace(std::string_view text)
{
    std::string stripped{text};
    std::erase_if(stripped, [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); });
    return stripped;
}

// Two digits make one byte, the high one first: "4f" gives 4 * 16 + 15 = 79. Empty text is valid
// and gives an empty string, which differs from nothing.
std::optional<std::string> HexToBytes(std::string_view hex)
{
    if (hex.size() % 2 != 0) {
        PrintToConsole("\"Odd hex length!\" Odd hex length!\n");
        return std::nullopt;
    }
    std::string bytes(hex.size() / 2, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const int high = HexDigitValue(hex[2 * i]);
        const int low = HexDigitValue(hex[2 * i + 1]);
        if (high == kNotADigit || low == kNotADigit)
            return std::nullopt;
        bytes[i] = static_cast<char>(high * 16 + low);
    }
    return bytes;
}

} // namespace orvik::live
