#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

// Texts are UTF-8. Case is folded for ASCII letters only, whatever the user's locale.

namespace orvik {

/// Most of the host's getters answer null for "no text".
constexpr std::string_view TextOrEmpty(const char* text)
{
    return text ? text : "";
}

constexpr bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

constexpr char ToLower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

constexpr char ToUpper(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

constexpr bool Contains(std::string_view text, std::string_view part)
{
    return text.find(part) != std::string_view::npos;
}

constexpr bool EndsWith(std::string_view text, std::string_view suffix)
{
    return text.ends_with(suffix);
}

/// True for an empty text too.
bool IsAllDigits(std::string_view text);
bool IsDigitsOnly(const char* text);

bool EqualsIgnoringCase(std::string_view a, std::string_view b);
bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix);
bool ContainsIgnoringCase(std::string_view text, std::string_view part);

std::string ToLowerText(std::string_view text);
std::string ToUpperText(std::string_view text);

/// Without the white space at either end. The result is a view into `text`.
std::string_view TrimText(std::string_view text);

/// Like `TrimText`, but form feeds and vertical tabs stay.
std::string_view TrimSpaces(std::string_view text);

/// Replacements are not searched again. An empty `search` matches nothing.
std::string ReplaceAll(std::string_view text, std::string_view search,
                       std::string_view replacement);

/// Replaces `old` and the character after it, which end at `end`, by `replacement`. Nothing when
/// they do not fit before `end`.
void ReplaceTextEndingAt(std::string& text, std::string_view old, std::size_t end,
                         std::string_view replacement);

/// Removes the text up to and including the next delimiter from `rest`, and returns it without
/// the delimiter.
std::string_view TakeField(std::string_view& rest, char delimiter);

/// `TakeField` for lines that end in LF or CRLF.
std::string_view TakeLine(std::string_view& rest);

inline void AppendLine(std::string& text, std::string_view line)
{
    text.append(line).push_back('\n');
}

/// Two delimiters in a row give an empty field; one at the very end does not.
std::vector<std::string>& SplitTextInto(std::string_view text, char delimiter,
                                        std::vector<std::string>& fields);
std::vector<std::string> SplitText(std::string_view text, char delimiter);

/// At most `maxBytes` of the text, never ending in the middle of a character.
std::string_view TruncateText(std::string_view text, std::size_t maxBytes);

/// Writes as much of the text as fits, and a terminator. False when the text was cut.
bool CopyToBuffer(std::string_view text, std::span<char> buffer);

void DropFirstChar(char* text);

/// The 64-bit FNV-1a hash, as 16 lower-case hexadecimal digits.
std::string HashToHex(std::string_view text);

/// The upper-case digit for a value from 0 to 15.
constexpr char HexDigitChar(int value)
{
    return static_cast<char>(value < 10 ? '0' + value : 'A' + value - 10);
}

} // namespace orvik
