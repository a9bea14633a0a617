/*
 * Builds the controls of a script's window from type names, finds them again by regular
 * expression, and notes which ones reported a change. `AddControl` has `MakeControl` wire a
 * callback into the new control, and that callback puts the control's name into
 * `m_changedControls`, where `IsControlDirty` looks it up. The getters, setters and commands all
 * go through `FindControl` and do nothing, or return zero, when no control matches. The
 * constructor and destructor keep a set of the windows in existence, so that a bare pointer can be
 * checked before it is used.
 */
#include "script/script_window.h"

#include "core/plugin_record.h"
#include "ui/controls/buttons.h"
#include "ui/controls/slider.h"
#include "ui/drawn/envelope_control.h"
#include "ui/drawn/zoom_scroll_bar.h"

#include <regex>

namespace orvik {
namespace {

// Filled by the constructor and emptied by the destructor, so it holds exactly the windows that
// exist. The addresses are only compared, never followed.
std::unordered_set<const void*> g_LiveScriptWindows;

constexpr ControlBounds kFirstBounds{.x = 5, .width = 50, .y = 5, .height = 25};

/// Every notification of the control, a fader's drag steps included, calls `changed`.
std::shared_ptr<WinControl> MakeControl(DialogWindow& window, std::string_view type,
                                        std::string_view name, const std::function<void()>& changed)
{
    std::shared_ptr<WinControl> control;
    if (type == "Button") {
        control = std::make_shared<WinButton>(window, name);
    } else if (type == "Slider") {
        // The slider reports through `onValue`, so this branch returns early and skips the
        // `onNotification` handler that the other types get below.
        auto fader = std::make_shared<ReaSlider>(window, 0.5);
        fader->onValue = [changed](GenericNotifications, double) { changed(); };
        return fader;
    } else if (type == "BreakpointEnvelope") {
        auto curve = std::make_shared<breakpoint_envelope>("Untitled envelope", 0xFF00FF00);
        // The curve starts as a flat line: y is 0.5 at both x 0 and x 1.
        curve->nodes = {{.x = 0.0, .y = 0.5}, {.x = 1.0, .y = 0.5}};
        curve->SortNodes();
        auto envelope = std::make_shared<EnvelopeControl>(window);
        envelope->AddEnvelope(std::move(curve));
        envelope->SetIntProperty(EnvelopeControl::kNotifyWhileDraggingProperty, 0);
        control = envelope;
    } else if (type == "ZoomScrollBar") {
        control = std::make_shared<ZoomScrollBar>(window);
    } else {
        return nullptr;
    }
    control->onNotification = [changed](GenericNotifications) { changed(); };
    return control;
}

} // namespace

ReaScriptWindow::ReaScriptWindow(std::string_view title) : DialogWindow{g_MainWindow, title}
{
    g_LiveScriptWindows.insert(this);
}

ReaScriptWindow::~ReaScriptWindow()
{
    g_LiveScriptWindows.erase(this);
}

// Null, or a pointer to a window already destroyed, gives false without being dereferenced.
bool IsLiveScriptWindow(const void* window)
{
    return g_LiveScriptWindows.contains(window);
}

bool ReaScriptWindow::AddControl(std::string_view type, std::string_view name)
{
    // The callback owns a copy of the name because the view may end with this call. It holds the
    // window by raw pointer, so it must not run after the window is gone.
    const std::shared_ptr<WinControl> control =
        MakeControl(*this, type, name,
                    [this, changed = std::string{name}] { m_changedControls.insert(changed); });
    if (!control)
        return false;
    // Names are not checked for duplicates here: controls that share one share a single changed
    // mark, and `FindControl` reaches only the first.
    control->SetObjectName(std::string{name});
    control->SetBounds(kFirstBounds);
    DialogWindow::AddControl(control);
    return true;
}

WinControl* ReaScriptWindow::FindControl(std::string_view pattern) const
{
    std::regex expression;
    try {
        // Names with special characters must be escaped by the caller: the pattern "Gain (L)"
        // matches a control named "Gain L", not one named "Gain (L)".
        expression =
            std::regex{pattern.begin(), pattern.end(), std::regex::ECMAScript | std::regex::icase};
    } catch (const std::regex_error&) {
        return nullptr;
    }
    for (const auto& control : Controls()) {
        if (std::regex_match(control->GetObjectName(), expression))
            return control.get();
    }
    return nullptr;
}

// A missing control and a property that is zero look the same to the caller.
double ReaScriptWindow::GetControlFloat(std::string_view name, int which) const
{
    const WinControl* control = FindControl(name);
    return control ? control->GetFloatProperty(which) : 0.0;
}

int ReaScriptWindow::GetControlInt(std::string_view name, int which) const
{
    const WinControl* control = FindControl(name);
    return control ? control->GetIntProperty(which) : 0;
}

void ReaScriptWindow::SetControlFloat(std::string_view name, int which, double value) const
{
    if (WinControl* control = FindControl(name))
        control->SetFloatProperty(which, value);
}

void ReaScriptWindow::SetControlInt(std::string_view name, int which, int value) const
{
    if (WinControl* control = FindControl(name))
        control->SetIntProperty(which, value);
}

void ReaScriptWindow::SetControlText(std::string_view name, int which, std::string_view text) const
{
    if (WinControl* control = FindControl(name))
        control->SetStringProperty(which, text);
}

void ReaScriptWindow::SendControlCommand(std::string_view name, std::string_view command) const
{
    if (WinControl* control = FindControl(name))
        control->ExecuteCommand(command);
}

void ReaScriptWindow::SetControlBounds(std::string_view name, int x, int y, int width,
                                       int height) const
{
    if (WinControl* control = FindControl(name))
        control->SetBounds({.x = x, .width = width, .y = y, .height = height});
}

// An exact lookup, unlike the pattern search of the other methods: after "Cutoff" changes,
// "cutoff" finds nothing here. Asking does not clear the mark; `ClearDirtyControls` drops them all
// at once.
bool ReaScriptWindow::IsControlDirty(std::string_view name) const
{
    return m_changedControls.contains(std::string{name});
}

} // namespace orvik
