#pragma once

#include "ui/control.h"
#include "ui/value_converter.h"

#include <functional>
#include <memory>

namespace orvik {

/// The host's own horizontal fader. Its float property 0 is its value.
class ReaSlider : public WinControl {
public:
    /// Values run from 0 to 1 until the fader is given another converter.
    ReaSlider(DialogWindow& parent, double value);

    double GetValue() const;
    void SetValue(double value);

    /// Where the fader shows its mark.
    void SetTickValue(double value);

    /// The fader stays where it is, and reports another value for that position.
    void SetValueConverter(std::shared_ptr<IValueConverter> converter);

    double GetFloatProperty(int which) const override;
    void SetFloatProperty(int which, double value) override;
    bool HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

    /// `ValueChanging` for each step of a drag, `ChangeEnded` at its release.
    std::function<void(GenericNotifications, double value)> onValue;

private:
    LPARAM ToPosition(double value) const;

    std::shared_ptr<IValueConverter> m_converter = std::make_shared<LinearValueConverter>(0.0, 1.0);
};

} // namespace orvik
