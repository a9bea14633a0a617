#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orvik {

/// The tokens of one line of a state chunk, a project or a key map.
///
/// Blanks and tabs separate tokens. One that begins with ", ' or ` runs to the matching quote, and
/// one that begins with # or ; starts a comment. Tokens are views into the line. An object that is
/// used for line after line stops allocating.
class LineTokens {
public:
    LineTokens() = default;
    explicit LineTokens(std::string_view line) { Parse(line); }

    /// False, leaving no tokens, when a quote is not closed.
    bool Parse(std::string_view line);

    int Count() const { return static_cast<int>(m_tokens.size()); }

    /// The token without its quotes; empty when there is no such token.
    std::string_view operator[](int index) const;

    /// The token as it stands in the line, quotes included.
    std::string_view Raw(int index) const;

    /// 0 for a token that is missing or no number.
    int Int(int index) const;
    double Double(int index) const;

private:
    std::vector<std::string_view> m_tokens;
};

/// The text as one token, quoted when it has to be. The format has no escapes, so in a text that
/// holds all three kinds of quote the back quotes become single ones.
std::string QuoteToken(std::string_view text);

} // namespace orvik
