#pragma once

#include "api/function_lookup.h"
#include "gui/extension.h"
#include "tests/support/window_test.h"

namespace standin {

/// `WindowTest` with the real DLL, which the test starts once it has prepared the host. The DLL is
/// unloaded at the end, and whatever it leaves behind fails the test. It shares no state with
/// product code that the test program links.
class DllTest : public WindowTest {
protected:
    /// Loads the DLL, expects it to accept, and runs the ticks of its start-up.
    void StartExtension();

    /// Only calls the entry point, and returns its result. A library that refuses is freed at once.
    /// A second call goes to the library that is already loaded.
    int LoadExtension() { return LoadExtension(MakePluginRecord(host)); }
    int LoadExtension(const reaper::PluginRecord& record);

    void UnloadExtension();

    /// As after the first start: the browser panel's docking is set up, so that start-up offers no
    /// restart of the host in a box.
    void ReadyBrowserPanelDocking();

    /// Restarts the host, and starts the DLL in it.
    void Restart();

    /// Opens a project or imports a file, and runs the ticks that finish a load.
    OpenResult Open(const std::filesystem::path& file);

    void BeforeQuit() override;

private:
    std::optional<Extension> extension_;
};

} // namespace standin
