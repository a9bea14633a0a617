#pragma once

#include <string>
#include <string_view>

namespace orvik {

/// Maps between a control's position, from 0 to 1, and the value that it stands for.
class IValueConverter {
public:
    virtual ~IValueConverter() = default;

    virtual double FromNormalized(double position) const = 0;
    virtual double ToNormalized(double value) const = 0;
    virtual std::string ToText(double value) const = 0;
    virtual double FromText(std::string_view text) const = 0;
};

class LinearValueConverter final : public IValueConverter {
public:
    LinearValueConverter(double minimum, double maximum) : m_minimum{minimum}, m_maximum{maximum} {}

    double FromNormalized(double position) const override;
    double ToNormalized(double value) const override;
    std::string ToText(double value) const override;

    /// Stays within the range. A text without a number counts as 0.
    double FromText(std::string_view text) const override;

private:
    double m_minimum;
    double m_maximum;
};

} // namespace orvik
