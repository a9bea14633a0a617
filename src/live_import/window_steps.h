#pragma once

namespace orvik::live {

/// What an import does to the host's windows. The importer knows no window system, so it is handed
/// these. One that is null is left out.
struct WindowSteps {
    /// Called when a report has just been printed to the console.
    void (*presentConsoleAsWarning)() = nullptr;
};

} // namespace orvik::live
