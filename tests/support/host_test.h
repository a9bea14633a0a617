#pragma once

#include "model/files.h"
#include "model/host.h"
#include "model/project/builders.h"
#include "model/project_files.h"
#include "platform/reaper/functions.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace standin {

/// The fixture for product code that the test links and that needs no window: a fresh host with an
/// empty project and a resource folder of its own. The slots in `namespace reaper` are filled, for
/// the product and for the test. A rule of the host that is broken fails the test.
class HostTest : public testing::Test {
protected:
    HostTest();
    ~HostTest() override;

    /// The active one.
    [[nodiscard]] Project& project() { return host.ActiveProject(); }

    void Tick(int count = 1);

    /// Moves the host's clock on, with the ticks that fall in that time.
    void Wait(double seconds);

    /// Runs an action of the extension by its id text, as the user would.
    void RunAction(std::string_view name);
    void RunCommand(int id);

    /// Whether a toggle shows as on.
    [[nodiscard]] bool IsOn(std::string_view action);
    [[nodiscard]] bool IsOn(int command);

    /// Quits the host and starts it again, with the same resource folder.
    void RestartHost();

    /// Fills the slots again, as after `HideFunction`. Returns how many functions are missing.
    int LoadHostFunctions();

    /// Writes a file at a UTF-8 path below the resource folder, and returns where it is.
    std::filesystem::path WriteResourceFile(std::string_view path, std::string_view bytes);

    /// Expects that a rule whose text has `words` in it was broken since the last call, and
    /// forgives all that were.
    static void ExpectBrokenRule(std::string_view words);

    /// Lets what a step has set off run its course.
    virtual void Settle() {}

    /// For a fixture that adds to the host: called around `RestartHost`.
    virtual void BeforeQuit() {}
    virtual void AfterStart() {}

private:
    TemporaryFolder resources_;
    std::optional<Host> host_{std::in_place, resources_.Path()};

protected:
    /// Still good after a restart.
    Host& host = *host_;
};

} // namespace standin
