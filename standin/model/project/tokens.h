#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace standin {

/// The blank-separated tokens of a line of project text, as views into it. A token in double
/// quotes, single quotes or back quotes keeps its blanks; a missing token reads as empty text or
/// zero.
class Tokens {
public:
    explicit Tokens(std::string_view line);

    [[nodiscard]] std::size_t Count() const { return tokens_.size(); }
    /// The token as it stands, with its quotes.
    [[nodiscard]] std::string_view Raw(std::size_t index) const;
    [[nodiscard]] std::string_view Text(std::size_t index) const;
    [[nodiscard]] double Number(std::size_t index) const;
    [[nodiscard]] int Integer(std::size_t index) const;

private:
    std::vector<std::string_view> tokens_;
};

/// `text` as one token, in the first kind of quotes that it does not hold, if it needs any.
[[nodiscard]] std::string QuoteToken(std::string_view text);

/// `line` with one token replaced; tokens missing before it become "0".
[[nodiscard]] std::string WithToken(std::string_view line, std::size_t index,
                                    std::string_view token);

/// The finite number with which `text` begins, else 0.
[[nodiscard]] double ParseNumber(std::string_view text);
/// The shortest text that reads back as `value`.
[[nodiscard]] std::string NumberText(double value);
/// Truncates, holding what does not fit at the limits of `int`.
[[nodiscard]] int ToInteger(double value);

/// The pieces of `text` between separators, empty ones included; none for an empty text.
[[nodiscard]] std::vector<std::string_view> Split(std::string_view text, char separator);

} // namespace standin
