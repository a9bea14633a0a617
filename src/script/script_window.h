#pragma once

#include "ui/dialog_window.h"

#include <string>
#include <string_view>
#include <unordered_set>

namespace orvik {

/// A window that a script fills with named controls, and then polls for what the user changed.
/// Interface thread only.
class ReaScriptWindow : public DialogWindow {
public:
    explicit ReaScriptWindow(std::string_view title);
    ~ReaScriptWindow() override;

    /// `type` is "Button", "Slider", "BreakpointEnvelope" or "ZoomScrollBar", exactly. False for
    /// any other.
    bool AddControl(std::string_view type, std::string_view name);
    using DialogWindow::AddControl;

    /// The first control, in the order they were added, whose whole name matches the pattern,
    /// regardless of case. Null also for a pattern that is no regular expression.
    WinControl* FindControl(std::string_view pattern) const;

    double GetControlFloat(std::string_view name, int which) const;
    int GetControlInt(std::string_view name, int which) const;
    void SetControlFloat(std::string_view name, int which, double value) const;
    void SetControlInt(std::string_view name, int which, int value) const;
    void SetControlText(std::string_view name, int which, std::string_view text) const;
    void SendControlCommand(std::string_view name, std::string_view command) const;
    void SetControlBounds(std::string_view name, int x, int y, int width, int height) const;

    /// The name exactly as it was given, case and all.
    bool IsControlDirty(std::string_view name) const;
    void ClearDirtyControls() { m_changedControls.clear(); }

    bool sizeChanged = false;

protected:
    void Resized() override { sizeChanged = true; }

private:
    std::unordered_set<std::string> m_changedControls;
};

bool IsLiveScriptWindow(const void* window);

} // namespace orvik
