/*
 * Splits a line into views in one forward scan, and quotes text so that the same scan reads it as
 * one token. The stored views keep their quotes; the index operator strips them, and the number
 * readers go through it.
 */
#include "base/line_tokenizer.h"

#include "base/numbers.h"
#include "base/parse.h"
#include "base/text.h"

#include <algorithm>

namespace orvik {
namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool IsQuote(char c)
{
    return c == '"' || c == '\'' || c == '`';
}

bool StartsComment(char c)
{
    return c == '#' || c == ';';
}

} // namespace

bool LineTokens::Parse(std::string_view line)
{
    m_tokens.clear();
    const auto lineEnd = line.end();
    for (auto end = line.begin();;) {
        const auto start = std::find_if_not(end, lineEnd, IsBlank);
        if (start == lineEnd || StartsComment(*start))
            return true;
        if (IsQuote(*start)) {
            const auto closing = std::find(start + 1, lineEnd, *start);
            if (closing == lineEnd) {
                m_tokens.clear();
                return false;
            }
            // The next token may follow the closing quote without a blank: `"a"b` holds two
            // tokens, whereas the quote inside `a"b` is plain text.
            end = closing + 1;
        } else {
            end = std::find_if(start, lineEnd, IsBlank);
        }
        m_tokens.emplace_back(start, end);
    }
}

std::string_view LineTokens::operator[](int index) const
{
    const std::string_view raw = Raw(index);
    // Parse stores a quoted token only with both its quotes, so the length is at least 2.
    return !raw.empty() && IsQuote(raw.front()) ? raw.substr(1, raw.size() - 2) : raw;
}

std::string_view LineTokens::Raw(int index) const
{
    return IsIndexInRange(index, Count()) ? m_tokens[index] : "";
}

int LineTokens::Int(int index) const
{
    return ParseIntText((*this)[index]);
}

double LineTokens::Double(int index) const
{
    return ParseDoubleText((*this)[index]);
}

std::string QuoteToken(std::string_view text)
{
    // Empty text needs quotes, or no token would be left.
    if (!text.empty() && !IsQuote(text.front()) && !StartsComment(text.front()) &&
        std::ranges::none_of(text, IsBlank))
        return std::string{text};
    for (const char quote : {'"', '\''}) {
        if (text.find(quote) == std::string_view::npos)
            return quote + std::string{text} + quote;
    }
    return '`' + ReplaceAll(text, "`", "'") + '`';
}

} // namespace orvik
