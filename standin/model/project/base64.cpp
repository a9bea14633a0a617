/*
 * Converts between raw bytes and base64 text, split into lines that each encode and decode on
 * their own. Both directions shift bits through an accumulator and take them off in groups of 6 or
 * 8.
 */
#include "model/project/base64.h"

namespace standin {
namespace {

constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
// A multiple of 3, so a full line becomes 128 characters without padding.
constexpr std::size_t kBytesPerLine = 96;

std::string EncodeLine(std::string_view bytes)
{
    std::string text;
    unsigned bits = 0;
    int count = 0;
    for (const char byte : bytes) {
        bits = bits << 8 | static_cast<unsigned char>(byte);
        for (count += 8; count >= 6; count -= 6)
            text += kAlphabet[bits >> (count - 6) & 63];
    }
    // Left-over bits are filled up with zeros on the right: the byte "M" gives "T", then "Q" from
    // its last two bits, then "==".
    if (count > 0)
        text += kAlphabet[bits << (6 - count) & 63];
    text.append((4 - text.size() % 4) % 4, '=');
    return text;
}

void DecodeLine(std::string_view text, std::string& bytes)
{
    unsigned bits = 0;
    int count = 0;
    for (const char character : text) {
        const std::size_t digit = kAlphabet.find(character);
        // Padding ends the line, as does any other character outside the alphabet.
        if (digit == std::string_view::npos)
            return;
        bits = bits << 6 | static_cast<unsigned>(digit);
        count += 6;
        if (count >= 8) {
            count -= 8;
            bytes += static_cast<char>(bits >> count);
        }
    }
}

} // namespace

Lines EncodeBase64(std::string_view bytes)
{
    Lines lines;
    for (std::size_t start = 0; start < bytes.size(); start += kBytesPerLine)
        lines.emplace_back(EncodeLine(bytes.substr(start, kBytesPerLine)));
    return lines;
}

std::string DecodeBase64(const Lines& lines)
{
    std::string bytes;
    for (const Chunk& chunk : lines)
        DecodeLine(chunk.line, bytes);
    return bytes;
}

} // namespace standin
