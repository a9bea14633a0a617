/*
 * Reads numbers with from_chars under two policies. The leading-number functions trim the text and
 * ignore what follows the number; the whole-number ones trim nothing and refuse a remainder. Both
 * go through Read, which first drops a plus sign.
 */
#include "base/parse.h"

#include "base/text.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace orvik {
namespace {

/// `from_chars` takes a minus sign but no plus sign.
std::string_view WithoutPlus(std::string_view text)
{
    // In "+-5" the plus stays, so that the text fails instead of reading as -5.
    return text.starts_with('+') && !text.starts_with("+-") ? text.substr(1) : text;
}

template <typename Number>
std::from_chars_result Read(std::string_view text, Number& value)
{
    text = WithoutPlus(text);
    return std::from_chars(text.data(), text.data() + text.size(), value);
}

template <typename Integer>
Integer ParseLeadingInteger(std::string_view text)
{
    using Limits = std::numeric_limits<Integer>;
    text = TrimText(text);
    // Stays 0 when there is no number, as from_chars leaves it alone on an error.
    Integer value = 0;
    if (Read(text, value).ec == std::errc::result_out_of_range)
        return text.starts_with('-') ? Limits::min() : Limits::max();
    return value;
}

template <typename Number>
std::optional<Number> ParseWhole(std::string_view text)
{
    Number value{};
    const auto [end, error] = Read(text, value);
    // The end test refuses "12a"; from_chars accepts "inf" and "nan", which isfinite turns away.
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace

int ParseIntText(std::string_view text)
{
    return ParseLeadingInteger<int>(text);
}

std::int64_t ParseInt64Text(std::string_view text)
{
    return ParseLeadingInteger<std::int64_t>(text);
}

std::optional<double> ParseLeadingDouble(std::string_view text)
{
    double value = 0.0;
    // Unlike an integer, a number out of range does not saturate: "1e999" gives nothing.
    if (Read(TrimText(text), value).ec != std::errc{} || !std::isfinite(value))
        return std::nullopt;
    return value;
}

double ParseDoubleText(std::string_view text)
{
    return ParseLeadingDouble(text).value_or(0.0);
}

std::optional<int> ParseWholeInt(std::string_view text)
{
    return ParseWhole<int>(text);
}

std::optional<double> ParseWholeDouble(std::string_view text)
{
    return ParseWhole<double>(text);
}

} // namespace orvik
