#pragma once

#include "platform/gfx/font.h"
#include "ui/drawn/callback_timer.h"
#include "ui/drawn/lice_control.h"

#include <atomic>

namespace orvik {

/// A bar with a percentage, which repaints itself ten times a second.
class ProgressControl : public LiceControl {
public:
    explicit ProgressControl(DialogWindow& parent);

    /// Any thread. Clamped to 0..1; the next tick of the timer shows it.
    void SetProgress(double fraction);
    double GetProgress() const { return m_progress.load(); }

    void Paint(gfx::Bitmap& bitmap) override;
    std::string GetTypeName() const override { return "ProgressControl"; }

private:
    std::atomic<double> m_progress{0.0};
    CallbackTimer m_repaintTimer{[this] { Repaint(); }};
    gfx::Font m_font{"Arial", 16, FW_NORMAL, 0xFFFFFFFF};
};

} // namespace orvik
