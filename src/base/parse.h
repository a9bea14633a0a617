#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// Numbers from text, whatever the user's locale. White space and a sign may come first.

namespace orvik {

/// The integer that the text begins with: 0 when there is none, the nearest limit when too large.
int ParseIntText(std::string_view text);
std::int64_t ParseInt64Text(std::string_view text);

/// The finite decimal number that the text begins with, if it begins with one.
std::optional<double> ParseLeadingDouble(std::string_view text);

/// `ParseLeadingDouble`, with 0 for no number.
double ParseDoubleText(std::string_view text);

/// The number, when all of the text is one that fits. Not even white space may surround it.
std::optional<int> ParseWholeInt(std::string_view text);
std::optional<double> ParseWholeDouble(std::string_view text);

} // namespace orvik
