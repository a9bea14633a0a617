#include "windows/settings_layout.h"

#include "base/numbers.h"

namespace orvik {
namespace {

constexpr SIZE kUnscaledWindow{415, 570};
constexpr int kAssumedFontHeight = 18;
constexpr int kBands = 4;
constexpr int kRowsPerBand = 4;

} // namespace

double GetTextFactor(double dpiScale)
{
    return MapRangeClamped(dpiScale, 1.0, 2.5, 1.0, 1.25);
}

SettingsLayout::SettingsLayout(double dpiScale, int fontHeight)
    : m_dpiScale{dpiScale},
      m_window{TruncToInt(kUnscaledWindow.cx * dpiScale),
               TruncToInt(kUnscaledWindow.cy * dpiScale)},
      m_textHeight{
          TruncToInt(GetTextFactor(dpiScale) * (fontHeight < 0 ? kAssumedFontHeight : fontHeight))},
      m_margin{RoundToInt(m_textHeight * 0.5)},
      m_bandHeight{(m_window.cy - kBands * m_margin - (kBands - 1)) / kBands}
{}

ControlBounds SettingsLayout::Group(int band, Column column) const
{
    const int middle = m_window.cx / 2;
    return {.x = column == Column::Right ? middle + m_margin / 2 : m_margin,
            .width = column == Column::Both ? static_cast<int>(m_window.cx) - 2 * m_margin
                                            : middle - RoundToInt(1.5 * m_margin),
            .y = band * m_bandHeight,
            .height = m_bandHeight};
}

ControlBounds SettingsLayout::Row(int band, Column column, int row) const
{
    const int middle = m_window.cx / 2;
    const int belowCaption = RoundToInt(m_dpiScale * m_margin * 0.8) + m_textHeight;
    const int step = (m_bandHeight - belowCaption - m_margin) / kRowsPerBand;
    return {.x = column == Column::Right ? middle + RoundToInt(1.5 * m_margin) : m_textHeight,
            .width = middle - 2 * m_textHeight,
            .y = band * m_bandHeight + belowCaption + row * step,
            .height = TruncToInt(GetTextFactor(m_dpiScale) * m_textHeight * 1.2)};
}

ControlBounds SettingsLayout::DigitField(int band, int row) const
{
    ControlBounds field = Row(band, Column::Left, row);
    field.width = RoundToInt(1.25 * m_textHeight);
    field.height = m_textHeight;
    return field;
}

ControlBounds SettingsLayout::DigitLabel(int band, int row) const
{
    // The label gives up the width that the field takes, or it would cover the group's frame.
    const int indent = DigitField(band, row).width + RoundToInt(3 * m_dpiScale);
    ControlBounds label = Row(band, Column::Left, row);
    label.x += indent;
    label.width -= indent;
    return label;
}

} // namespace orvik
