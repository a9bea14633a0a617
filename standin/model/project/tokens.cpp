/*
 * Splits lines of project text into tokens and converts between tokens, numbers and text. `Tokens`
 * finds the bounds once, in its constructor, and the getters build on each other from raw token to
 * text to number to integer, so a missing token ends up as empty text or 0. The tokens are views,
 * so the line must outlive them.
 */
#include "model/project/tokens.h"

#include "model/rules.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace standin {
namespace {

constexpr std::string_view kBlanks = " \t";
constexpr std::string_view kQuotes = "\"'`";

bool IsQuote(char character)
{
    return kQuotes.find(character) != std::string_view::npos;
}

// A quote matters only at the start of a token: `a"b c` is two tokens. Without a closing quote the
// token runs to the end of the line.
std::size_t TokenEnd(std::string_view line, std::size_t start)
{
    if (!IsQuote(line[start]))
        return std::min(line.find_first_of(kBlanks, start), line.size());
    const std::size_t closing = line.find(line[start], start + 1);
    return closing == std::string_view::npos ? line.size() : closing + 1;
}

} // namespace

Tokens::Tokens(std::string_view line)
{
    for (std::size_t start = line.find_first_not_of(kBlanks); start != std::string_view::npos;) {
        const std::size_t end = TokenEnd(line, start);
        tokens_.push_back(line.substr(start, end - start));
        start = line.find_first_not_of(kBlanks, end);
    }
}

std::string_view Tokens::Raw(std::size_t index) const
{
    return index < tokens_.size() ? tokens_[index] : std::string_view{};
}

std::string_view Tokens::Text(std::size_t index) const
{
    const std::string_view raw = Raw(index);
    // The length check keeps a lone quote character from being taken for both the opening and the
    // closing one.
    const bool quoted = raw.size() >= 2 && IsQuote(raw.front()) && raw.back() == raw.front();
    return quoted ? raw.substr(1, raw.size() - 2) : raw;
}

// A guess: the host reads "nan" and "inf" as such, and plays an object that holds one in no
// defined way. Whatever writes one breaks a rule.
double Tokens::Number(std::size_t index) const
{
    const std::string_view text = Text(index);
    // This first parse serves only to report "nan" and "inf". The result comes from `ParseNumber`,
    // which turns both into 0.
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (end != text.data() && !std::isfinite(value))
        BreakRule(fmt::format("project text holds a number that is not finite: \"{}\"", text));
    return ParseNumber(text);
}

int Tokens::Integer(std::size_t index) const
{
    return ToInteger(Number(index));
}

std::string QuoteToken(std::string_view text)
{
    std::string token{text};
    std::ranges::replace_if(
        token, [](char c) { return c == '\n' || c == '\r'; }, ' ');
    // Empty text needs quotes too, or the token would vanish from the line. The characters in
    // "#;<>" matter only at the front.
    const bool isPlain = !token.empty() && token.find_first_of(" \t\"'`") == std::string::npos &&
                         std::string_view{"#;<>"}.find(token.front()) == std::string_view::npos;
    if (isPlain)
        return token;
    // `it's` becomes `"it's"`, and text that holds both double and single quotes goes into back
    // quotes.
    for (const char quote : kQuotes) {
        if (token.find(quote) == std::string::npos)
            return quote + token + quote;
    }
    // With all three quotes in use the host gives up the back quotes.
    std::ranges::replace(token, '`', '\'');
    return '`' + token + '`';
}

// Putting "x" at index 3 of "A 1" gives "A 1 0 x". Other tokens keep their quotes, but runs of
// blanks shrink to one space. `token` goes in as it is, so the caller must quote it where needed.
std::string WithToken(std::string_view line, std::size_t index, std::string_view token)
{
    const Tokens tokens{line};
    std::string result;
    for (std::size_t i = 0; i < std::max(tokens.Count(), index + 1); ++i) {
        if (i > 0)
            result += ' ';
        if (i == index)
            result += token;
        else
            result += i < tokens.Count() ? tokens.Raw(i) : "0";
    }
    return result;
}

double ParseNumber(std::string_view text)
{
    // `std::from_chars` does not accept a leading plus sign.
    if (text.starts_with('+'))
        text.remove_prefix(1);
    double value = 0;
    if (!text.empty())
        std::from_chars(text.data(), text.data() + text.size(), value);
    return std::isfinite(value) ? value : 0;
}

std::string NumberText(double value)
{
    return fmt::format("{}", value);
}

int ToInteger(double value)
{
    using Limits = std::numeric_limits<int>;
    // Clamping lets NaN through, and converting that to `int` is undefined.
    if (std::isnan(value))
        return 0;
    return static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

// A separator at the end yields a last empty piece: "a," gives "a" and "".
std::vector<std::string_view> Split(std::string_view text, char separator)
{
    std::vector<std::string_view> pieces;
    for (std::size_t start = 0; !text.empty() && start <= text.size();) {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

} // namespace standin
