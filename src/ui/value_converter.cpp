/*
 * Converts between a position, where 0 is the minimum and 1 the maximum, a value and its text;
 * only a value read from text is clamped to the range.
 */
#include "ui/value_converter.h"

#include "base/parse.h"

#include <fmt/format.h>

#include <algorithm>

namespace orvik {

double LinearValueConverter::FromNormalized(double position) const
{
    return m_minimum + (m_maximum - m_minimum) * position;
}

double LinearValueConverter::ToNormalized(double value) const
{
    // An empty range would divide by zero, so it gives 0.
    return m_maximum == m_minimum ? 0.0 : (value - m_minimum) / (m_maximum - m_minimum);
}

std::string LinearValueConverter::ToText(double value) const
{
    return fmt::format("{:f}", value);
}

double LinearValueConverter::FromText(std::string_view text) const
{
    return std::max(m_minimum, std::min(ParseDoubleText(text), m_maximum));
}

} // namespace orvik
