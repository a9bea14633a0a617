/*
 * Holds the DLL in an optional member that loading fills and unloading empties. A restart passes
 * through BeforeQuit, which unloads it while the old host still exists, and then loads it into the
 * new one.
 */
#include "tests/support/dll_test.h"

#include "model/ini_file.h"
#include "tests/support/paths.h"

namespace standin {

void DllTest::StartExtension()
{
    ASSERT_EQ(LoadExtension(), 1) << host.console;
    Tick(Host::kSettlingTicks);
}

void DllTest::ReadyBrowserPanelDocking()
{
    IniFile ini{host.resources.IniPath()};
    ini.Set("REAPER", "dockermode1", "1");
    ini.Save(host.resources.IniPath());
}

int DllTest::LoadExtension(const reaper::PluginRecord& record)
{
    if (!extension_)
        extension_.emplace(DllPath());
    const int result = extension_->Load(record);
    // Emptied, so that the next call loads the library afresh instead of asking the one that
    // refused.
    if (result == 0)
        extension_.reset();
    Settle();
    return result;
}

void DllTest::UnloadExtension()
{
    extension_.reset();
    Settle();
}

void DllTest::Restart()
{
    RestartHost();
    StartExtension();
}

OpenResult DllTest::Open(const std::filesystem::path& file)
{
    const OpenResult result = OpenProject(host, file);
    Tick(Host::kSettlingTicks);
    return result;
}

void DllTest::BeforeQuit()
{
    UnloadExtension();
    WindowTest::BeforeQuit();
}

} // namespace standin
