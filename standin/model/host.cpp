/*
 * Starts, drives and ends the single run of the host. The constructor publishes the object for
 * `Current`, `Tick` moves time on before it calls timers and surfaces, and the destructor tears
 * down additions before it checks for leftovers.
 */
#include "model/host.h"

#include "model/rules.h"

#include <atomic>
#include <cassert>
#include <charconv>

namespace standin {
namespace {

using TimerFunction = void (*)();

std::atomic<Host*> g_Current = nullptr;

} // namespace

Host::Host(const std::filesystem::path& resourceFolder) : resources{resourceFolder}
{
    assert(!g_Current);
    g_Current = this;
    // Lets the message boxes drive `Tick`, so timers can run while one is open.
    boxes.whileOpen = [this] { Tick(); };
}

Host::~Host()
{
    // Last made goes first, because an addition may use an older one that it fetched through
    // `Get`. Clearing the map would follow the order of its keys instead.
    for (; !additionOrder_.empty(); additionOrder_.pop_back())
        additions_.erase(additionOrder_.back());

    if (refreshHolds > 0)
        BreakRule("PreventUIRefresh was left raised");
    projects_.ReportOpenUndoBlocks();
    // Comes after the steps above, so an addition's destructor can still call `Current`.
    g_Current = nullptr;
}

bool Host::IsRunning()
{
    return g_Current != nullptr;
}

double Host::VersionNumber() const
{
    double number = 0.0;
    // Parsing stops at the first character that is no part of a number: "7.14/x64" gives 7.14.
    // Text that starts with no number leaves 0.
    std::from_chars(version.data(), version.data() + version.size(), number);
    return number;
}

Host& Host::Current()
{
    assert(g_Current);
    return *g_Current;
}

void Host::Tick()
{
    clock.Advance(kTickSeconds);
    transport.Advance(kTickSeconds);
    registrations.ForEach<TimerFunction>("timer", [](TimerFunction timer) { timer(); });
    surfaces.Notify(SurfaceSlot::Run);
}

void Host::ReportLeftoverRegistrations()
{
    for (const std::string& key : registrations.Keys())
        BreakRule("\"" + key + "\" was left registered after unloading");
    registrations.Clear();
}

} // namespace standin
