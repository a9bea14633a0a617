#pragma once

namespace orvik::live {

/// What an import does to the host's windows. The importer knows no window system, so it is handed
/// these. One that is null is left out.
struct WindowSteps {
    /// Called when a report has just been printed to the console.
    void (*presentConsoleAsWarning)() = nullptr;
    /// Makes a host older than 7.42 read its effect folders again, through its effect browser.
    void (*rescanEffects)() = nullptr;
};

} // namespace orvik::live
