/*
 * Converts between UTF-8 and UTF-16 one code point at a time. The TakeCharacter overloads read one
 * from the front of a view and shorten it, the Append overloads write one, and the public
 * functions loop until the view is empty. Broken UTF-8 makes DecodeUtf8 and Utf16Length give up,
 * while ToOneLineOfText puts in a replacement and goes on.
 */
#include "base/unicode.h"

#include <algorithm>
#include <bit>

namespace orvik {
namespace {

constexpr char32_t kHighSurrogates = 0xD800;
constexpr char32_t kLowSurrogates = 0xDC00;
constexpr char32_t kSurrogatesEnd = 0xE000;
constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kFirstPaired = 0x10000;
constexpr char32_t kLastCharacter = 0x10FFFF;

/// By the length of a UTF-8 sequence: the first character that needs it.
constexpr char32_t kSmallestOfLength[] = {0, 0, 0x80, 0x800, kFirstPaired};

bool IsSurrogate(char32_t c)
{
    return c >= kHighSurrogates && c < kSurrogatesEnd;
}

// `rest` must not be empty. On failure it is left as it was, so the caller decides how much to
// skip.
std::optional<char32_t> TakeCharacter(std::string_view& rest)
{
    const auto lead = static_cast<unsigned char>(rest.front());
    // The leading one bits of the first byte give the sequence's length: none for ASCII, two to
    // four for longer sequences. Exactly one marks a continuation byte, which cannot begin a
    // character.
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    if (length == 0) {
        rest.remove_prefix(1);
        return lead;
    }
    if (length == 1 || length > 4 || length > rest.size())
        return std::nullopt;

    // The mask keeps the lead's payload bits, and each further byte adds six. E2 82 AC has length
    // 3: 0x2, then 0x82, then 0x20AC, the euro sign.
    char32_t c = lead & (0x7F >> length);
    for (const char byte : rest.substr(1, length - 1)) {
        if ((byte & 0xC0) != 0x80)
            return std::nullopt;
        c = c << 6 | (byte & 0x3F);
    }
    // Refuses overlong forms too: C0 80 would decode to 0, below the 0x80 at which two bytes
    // begin.
    if (c < kSmallestOfLength[length] || c > kLastCharacter || IsSurrogate(c))
        return std::nullopt;
    rest.remove_prefix(length);
    return c;
}

char32_t TakeCharacter(std::u16string_view& rest)
{
    const char32_t first = rest.front();
    rest.remove_prefix(1);
    if (!IsSurrogate(first))
        return first;
    // A lone half uses up only itself, so the unit after it is still read in its own right.
    if (first >= kLowSurrogates || rest.empty() || !IsSurrogate(rest[0]) ||
        rest[0] < kLowSurrogates)
        return kReplacement;
    const char32_t second = rest.front();
    rest.remove_prefix(1);
    // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
    return kFirstPaired + ((first - kHighSurrogates) << 10) + (second - kLowSurrogates);
}

void Append(std::u16string& text, char32_t c)
{
    if (c < kFirstPaired) {
        text += static_cast<char16_t>(c);
        return;
    }
    text += static_cast<char16_t>(kHighSurrogates + ((c - kFirstPaired) >> 10));
    text += static_cast<char16_t>(kLowSurrogates + (c & 0x3FF));
}

void Append(std::string& text, char32_t c)
{
    int length = 4;
    // Stops at 1 at the latest, because the table's entry there is 0.
    while (c < kSmallestOfLength[length])
        --length;
    // For length 3 the shift gives 0x1FE0, of which the cast to char keeps E0, the marker of a
    // three-byte lead.
    const char32_t lengthBits = length == 1 ? 0 : 0xFF00U >> length;
    text += static_cast<char>(lengthBits | c >> 6 * (length - 1));
    for (int shift = 6 * (length - 2); shift >= 0; shift -= 6)
        text += static_cast<char>(0x80 | (c >> shift & 0x3F));
}

} // namespace

std::optional<std::u16string> DecodeUtf8(std::string_view text)
{
    std::u16string result;
    // Enough for any input, as no UTF-8 sequence yields more UTF-16 units than it has bytes.
    result.reserve(text.size());
    while (!text.empty()) {
        const std::optional<char32_t> c = TakeCharacter(text);
        if (!c)
            return std::nullopt;
        Append(result, *c);
    }
    return result;
}

std::optional<std::size_t> Utf16Length(std::string_view text)
{
    std::size_t length = 0;
    while (!text.empty()) {
        // Paths and names are mostly ASCII, a unit to a byte, and may be thousands of bytes long.
        const std::size_t ascii = static_cast<std::size_t>(
            std::find_if(text.begin(), text.end(),
                         [](char c) { return static_cast<unsigned char>(c) >= 0x80; }) -
            text.begin());
        length += ascii;
        text.remove_prefix(ascii);
        if (text.empty())
            break;
        const std::optional<char32_t> c = TakeCharacter(text);
        if (!c)
            return std::nullopt;
        // Characters from 0x10000 on take a surrogate pair, just as Append writes them.
        length += *c < kFirstPaired ? 1 : 2;
    }
    return length;
}

std::string ToOneLineOfText(std::string_view text)
{
    constexpr char32_t kFirstPrintable = 0x20;
    constexpr char32_t kDelete = 0x7F;
    constexpr char32_t kLastControl = 0x9F;
    constexpr char32_t kLineSeparator = 0x2028;
    constexpr char32_t kParagraphSeparator = 0x2029;

    std::string result;
    result.reserve(text.size());
    while (!text.empty()) {
        const std::optional<char32_t> c = TakeCharacter(text);
        if (!c) {
            // Dropping a single byte retries at the next one: E2 82 41 becomes two replacements
            // and "A".
            text.remove_prefix(1);
            Append(result, kReplacement);
        } else if (*c < kFirstPrintable || (*c >= kDelete && *c <= kLastControl) ||
                   *c == kLineSeparator || *c == kParagraphSeparator) {
            result += ' ';
        } else {
            Append(result, *c);
        }
    }
    return result;
}

std::string EncodeUtf8(std::u16string_view text)
{
    std::string result;
    result.reserve(text.size());
    while (!text.empty())
        Append(result, TakeCharacter(text));
    return result;
}

} // namespace orvik
