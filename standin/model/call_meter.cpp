#include "model/call_meter.h"

#include "model/host.h"
#include "model/rules.h"

#include <cstdint>
#include <utility>

#if defined(__x86_64__)
#include <x86intrin.h>
#endif

namespace standin {
namespace {

using Clock = std::chrono::steady_clock;

const char* g_CurrentName = "the test";

// Under Wine a read of the steady clock costs about 150 ns, more than most host calls, and a tick
// of a large project makes tens of thousands of them. The processor's time-stamp counter costs a
// tenth of that, and runs at a constant rate on every processor that we build on.
#if defined(__x86_64__)
std::uint64_t ReadCycles()
{
    return __rdtsc();
}
#else
std::uint64_t ReadCycles()
{
    return static_cast<std::uint64_t>(Clock::now().time_since_epoch().count());
}
#endif

/// A reading of the steady clock, and the cycle at which it was taken. A reading that was
/// interrupted would make a span of ten milliseconds seem shorter or longer by as long as the
/// interruption: of a few readings, the one that took the fewest cycles is kept.
struct ClockReading {
    Clock::time_point time;
    double cycle = 0;
};

ClockReading ReadClock()
{
    ClockReading best;
    std::uint64_t fewest = UINT64_MAX;
    for (int attempt = 0; attempt < 20; ++attempt) {
        const std::uint64_t before = ReadCycles();
        const Clock::time_point time = Clock::now();
        const std::uint64_t after = ReadCycles();
        if (after - before < fewest) {
            fewest = after - before;
            best = {time, static_cast<double>(before) + static_cast<double>(after - before) / 2};
        }
    }
    return best;
}

/// The length of one cycle, from the steady clock: worked out once, when time is first measured.
double SecondsPerCycle()
{
    static const double seconds = [] {
        constexpr auto kSpan = std::chrono::milliseconds{10};
        const ClockReading start = ReadClock();
        while (Clock::now() - start.time < kSpan) {
        }
        const ClockReading end = ReadClock();
        return std::chrono::duration<double>(end.time - start.time).count() /
               (end.cycle - start.cycle);
    }();
    return seconds;
}

} // namespace

void CallMeter::MeasureTime(bool on)
{
    if (on)
        SecondsPerCycle();
    measuring_.store(on, std::memory_order_relaxed);
}

CallMeter::Duration CallMeter::TimeInsideHost() const
{
    if (cyclesInside_ == 0)
        return {};
    const double seconds = static_cast<double>(cyclesInside_) * SecondsPerCycle();
    return std::chrono::duration_cast<Duration>(std::chrono::duration<double>{seconds});
}

HostCall::HostCall(const char* name, CallingThread allowed)
{
    // Product code that a test program links lives on after the test's host.
    if (!Host::IsRunning()) {
        allowed_ = false;
        return;
    }

    // Read before the check of the thread, which costs more than the rest of the meter: what is
    // read late would count as the caller's time.
    CallMeter& meter = Host::Current().calls;
    const bool measuring = meter.measuring_.load(std::memory_order_relaxed);
    const std::uint64_t cycle = measuring ? ReadCycles() : 0;
    if (std::this_thread::get_id() != meter.interfaceThread_) {
        allowed_ = allowed == CallingThread::Any;
        if (!allowed_)
            BreakRule(std::string{name} +
                      " was called from another thread than the interface thread");
        return;
    }

    meter_ = &meter;
    outerName_ = std::exchange(g_CurrentName, name);
    ++meter.count_;
    if (meter.depth_++ == 0 && measuring)
        meter.enteredAtCycle_ = cycle;
}

HostCall::~HostCall()
{
    if (!meter_)
        return;
    g_CurrentName = outerName_;
    if (--meter_->depth_ == 0 && meter_->measuring_.load(std::memory_order_relaxed))
        meter_->cyclesInside_ += ReadCycles() - meter_->enteredAtCycle_;
}

const char* HostCall::CurrentName()
{
    return g_CurrentName;
}

} // namespace standin
