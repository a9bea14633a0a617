#pragma once

#include "gui/import_patch.h"

namespace standin {

/// Watches what a library installs with Windows. One at a time.
class LeakWatch {
public:
    explicit LeakWatch(HMODULE library);

    /// Breaks a rule for each hook, timer, subclass, window and window class that the library still
    /// has, and removes it, so that a test fails by name instead of crashing.
    void ReportLeftovers();

private:
    HMODULE library_;
    ImportPatch patches_[7];
};

/// The GDI objects of this process. Compare two counts, after a first round has filled Windows'
/// caches.
[[nodiscard]] int CountGdiObjects();

[[nodiscard]] int CountThreads();

} // namespace standin
