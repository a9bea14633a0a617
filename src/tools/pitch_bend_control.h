#pragma once

#include "ui/drawn/envelope_control.h"

namespace orvik {

/// An envelope editor for `RenderPitchBend`: the first curve bends the pitch, the second sets the
/// gain, over the whole of the imported source drawn behind them. Keys: 1 and 2 move the start of
/// the range shown, 3 and 4 its end, N makes the next curve active, I imports the selected item,
/// R renders. The right button chooses the resampler.
class PitchBendEnvelopeControl : public EnvelopeControl {
public:
    explicit PitchBendEnvelopeControl(DialogWindow& parent);

    bool KeyPressed(ModifierKeys modifiers, int key) override;
    void MousePressed(const MouseEvent& event) override;

    /// The host's resampler mode; -1 for the project's default.
    int resampleMode = -1;

private:
    void MoveRange(double startBy, double endBy);
    void Render();
    void ImportSelectedItem();
};

} // namespace orvik
