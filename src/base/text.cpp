/*
 * Trims, splits, compares, cuts and hashes texts byte by byte, without consulting a locale. The
 * trimming, Take and truncating functions copy nothing: they return views into the caller's
 * characters, which must outlive the result. Splitting repeats TakeField, which shortens the view
 * it is given until nothing is left, and CopyToBuffer cuts through TruncateText.
 */
#include "base/text.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace orvik {
namespace {

std::string_view Trim(std::string_view text, std::string_view blanks)
{
    const std::size_t first = text.find_first_not_of(blanks);
    // A text of blanks alone gives an empty view at the text's end, so the result still points
    // into the text.
    if (first == std::string_view::npos)
        return text.substr(text.size());
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

bool IsContinuationByte(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

} // namespace

bool IsAllDigits(std::string_view text)
{
    return std::ranges::all_of(text, IsDigit);
}

bool IsDigitsOnly(const char* text)
{
    return IsAllDigits(TextOrEmpty(text));
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    return std::ranges::equal(a, b, {}, ToLower, ToLower);
}

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix)
{
    // substr stops at the text's end, so a text shorter than the prefix differs in length and
    // compares unequal.
    return EqualsIgnoringCase(text.substr(0, prefix.size()), prefix);
}

bool ContainsIgnoringCase(std::string_view text, std::string_view part)
{
    return part.empty() || !std::ranges::search(text, part, {}, ToLower, ToLower).empty();
}

std::string ToLowerText(std::string_view text)
{
    std::string result{text};
    std::ranges::transform(result, result.begin(), ToLower);
    return result;
}

std::string ToUpperText(std::string_view text)
{
    std::string result{text};
    std::ranges::transform(result, result.begin(), ToUpper);
    return result;
}

std::string_view TrimText(std::string_view text)
{
    return Trim(text, " \t\n\r\f\v");
}

std::string_view TrimSpaces(std::string_view text)
{
    return Trim(text, " \t\n\r");
}

std::string ReplaceAll(std::string_view text, std::string_view search, std::string_view replacement)
{
    std::string result;
    // An empty search would match at 0 for ever without shortening the text, so it skips the loop.
    while (!search.empty()) {
        const std::size_t match = text.find(search);
        if (match == std::string_view::npos)
            break;
        result.append(text.substr(0, match)).append(replacement);
        text.remove_prefix(match + search.size());
    }
    return result.append(text);
}

std::string_view TakeField(std::string_view& rest, char delimiter)
{
    const std::string_view field = rest.substr(0, rest.find(delimiter));
    // The 1 is for the delimiter, which the last field lacks; min keeps the removal within the
    // text. "a;b" gives "a" and leaves "b", then gives "b" and leaves nothing.
    rest.remove_prefix(std::min(field.size() + 1, rest.size()));
    return field;
}

std::string_view TakeLine(std::string_view& rest)
{
    std::string_view line = TakeField(rest, '\n');
    if (line.ends_with('\r'))
        line.remove_suffix(1);
    return line;
}

std::vector<std::string>& SplitTextInto(std::string_view text, char delimiter,
                                        std::vector<std::string>& fields)
{
    while (!text.empty())
        fields.emplace_back(TakeField(text, delimiter));
    return fields;
}

std::vector<std::string> SplitText(std::string_view text, char delimiter)
{
    std::vector<std::string> fields;
    SplitTextInto(text, delimiter, fields);
    return fields;
}

std::string_view TruncateText(std::string_view text, std::size_t maxBytes)
{
    if (text.size() <= maxBytes)
        return text;
    // text[maxBytes] is the first byte cut off; if it continues a character, the cut moves back.
    // "aé" has three bytes: a limit of 2 falls inside "é", so only "a" remains.
    while (maxBytes > 0 && IsContinuationByte(text[maxBytes]))
        --maxBytes;
    return text.substr(0, maxBytes);
}

bool CopyToBuffer(std::string_view text, std::span<char> buffer)
{
    if (buffer.empty())
        return false;
    // One byte is held back for the terminator, so a buffer of one byte receives only that.
    const std::string_view fitting = TruncateText(text, buffer.size() - 1);
    *std::ranges::copy(fitting, buffer.begin()).out = '\0';
    return fitting.size() == text.size();
}

void DropFirstChar(char* text)
{
    // Counted from text + 1, strlen(text) bytes include the terminator. The ranges overlap, hence
    // memmove.
    if (*text != '\0')
        std::memmove(text, text + 1, std::strlen(text));
}

std::string HashToHex(std::string_view text)
{
    constexpr std::uint64_t kOffsetBasis = 0xCBF29CE484222325;
    constexpr std::uint64_t kPrime = 0x100000001B3;

    std::uint64_t hash = kOffsetBasis;
    for (const char c : text)
        hash = (hash ^ static_cast<unsigned char>(c)) * kPrime;
    return fmt::format("{:016x}", hash);
}

void ReplaceTextEndingAt(std::string& text, std::string_view old, std::size_t end,
                         std::string_view replacement)
{
    // Only the size of `old` is used. With "ab" and an end of 3, bytes 0 to 2 are replaced.
    const std::size_t length = old.size() + 1;
    if (end > text.size() || end < length)
        return;
    text.replace(end - length, length, replacement);
}

} // namespace orvik
