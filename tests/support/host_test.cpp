/*
 * Drives the host one step at a time and calls the virtual Settle after each, so that a derived
 * fixture can let the consequences run before the test looks. Broken rules gather until something
 * takes them: ExpectBrokenRule in the middle of a test, or the destructor, which turns the rest
 * into failures.
 */
#include "tests/support/host_test.h"

#include "api/function_lookup.h"
#include "base/until_unload.h"
#include "model/actions.h"
#include "model/rules.h"

namespace standin {

HostTest::HostTest()
{
    LoadHostFunctions();
}

HostTest::~HostTest()
{
    // The objects go while the host still exists, and the rules are read last, so that one broken
    // during the teardown counts too.
    orvik::DropInstalledObjects();
    host_.reset();
    for (const std::string& rule : TakeBrokenRules())
        ADD_FAILURE() << "A rule of the host was broken: " << rule;
}

void HostTest::Tick(int count)
{
    for (int tick = 0; tick < count; ++tick) {
        host.Tick();
        Settle();
    }
}

void HostTest::Wait(double seconds)
{
    const int ticks = static_cast<int>(seconds / Host::kTickSeconds);
    // The part that fills no whole tick goes first. If a tick were 0.03 s, a wait of 0.1 s would
    // advance the clock by 0.01 s and then run 3 ticks.
    host.clock.Advance(seconds - ticks * Host::kTickSeconds);
    Tick(ticks);
}

void HostTest::RunAction(std::string_view name)
{
    EXPECT_TRUE(host.commands.RunNamed(name)) << "No action is registered as " << name;
    Settle();
}

void HostTest::RunCommand(int id)
{
    host.commands.Run(id);
    Settle();
}

bool HostTest::IsOn(std::string_view action)
{
    const std::optional<Action> found = FindAction(host.registrations, action);
    EXPECT_TRUE(found) << "No action is registered as " << action;
    return found && host.commands.ToggleState(found->id, found->section) == 1;
}

bool HostTest::IsOn(int command)
{
    return host.commands.ToggleState(command) == 1;
}

void HostTest::RestartHost()
{
    BeforeQuit();
    orvik::DropInstalledObjects();
    // Destroys the old host and builds the new one in the same storage, which keeps the reference
    // `host` good.
    host_.emplace(resources_.Path());
    AfterStart();
}

int HostTest::LoadHostFunctions()
{
    return reaper::LoadHostFunctions(LookUpFunction);
}

std::filesystem::path HostTest::WriteResourceFile(std::string_view path, std::string_view bytes)
{
    const std::filesystem::path file = (resources_.Path() / PathFromUtf8(path)).make_preferred();
    std::filesystem::create_directories(file.parent_path());
    EXPECT_TRUE(WriteWholeFile(file, bytes)) << "Cannot write " << path;
    return file;
}

void HostTest::ExpectBrokenRule(std::string_view words)
{
    EXPECT_THAT(TakeBrokenRules(), testing::Contains(testing::HasSubstr(std::string{words})));
}

} // namespace standin
