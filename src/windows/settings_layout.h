#pragma once

#include "ui/control.h"

namespace orvik {

/// How much larger than the dialog font the settings window reckons its text: from 1.0 at 96 dpi
/// to 1.25 at 240.
double GetTextFactor(double dpiScale);

/// Where things go in the settings window: group boxes in bands from the top, each band with up to
/// four rows in two columns.
class SettingsLayout {
public:
    enum class Column { Left, Right, Both };

    /// `fontHeight` is that of the window's font, or negative when it is unknown.
    SettingsLayout(double dpiScale, int fontHeight);

    /// The outer size.
    SIZE WindowSize() const { return m_window; }

    ControlBounds Group(int band, Column column) const;
    ControlBounds Row(int band, Column column, int row) const;

    /// A row of the left column, shared by a field for one digit and its label.
    ControlBounds DigitField(int band, int row) const;
    ControlBounds DigitLabel(int band, int row) const;

private:
    double m_dpiScale;
    SIZE m_window;
    int m_textHeight;
    int m_margin;
    int m_bandHeight;
};

} // namespace orvik
