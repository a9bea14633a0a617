/*
 * Works out how long code runs outside the host by subtracting host time and a calibrated cost per
 * call from wall time. The constructor takes baselines of the host's meter, Spent() and Calls()
 * report differences from them, and the destructor puts the meter's earlier on/off state back.
 */
#include "bench/own_time.h"

#include "api/function_lookup.h"
#include "model/host.h"
#include "platform/reaper/functions.h"

#include <benchmark/benchmark.h>

#include <algorithm>

namespace standin {
namespace {

/// Turns the meter's timing on, and says whether it was on already.
bool StartMeasuring(Host& host)
{
    const bool was = host.calls.IsMeasuringTime();
    host.calls.MeasureTime(true);
    return was;
}

} // namespace

OwnTime::OwnTime(Host& host)
    : host_{host},
      wasMeasuring_{StartMeasuring(host)},
      perCall_{UnseenTimePerHostCall(host)},
      calls_{host.calls.Count()},
      inHost_{host.calls.TimeInsideHost()},
      start_{Clock::now()}
{}

OwnTime::~OwnTime()
{
    host_.calls.MeasureTime(wasMeasuring_);
}

OwnTime::Clock::duration OwnTime::Spent() const
{
    // With 1000 ticks elapsed, 300 inside the host and 10 calls at 5 ticks each, 650 remain.
    const Clock::duration elapsed = Clock::now() - start_;
    return elapsed - (host_.calls.TimeInsideHost() - inHost_) -
           perCall_ * static_cast<Clock::rep>(Calls());
}

std::uint64_t OwnTime::Calls() const
{
    return host_.calls.Count() - calls_;
}

OwnTime::Clock::duration OwnTime::UnseenTimePerHostCall(const Host& host)
{
    constexpr int kCalls = 1000;
    // The fastest of 200 rounds is the one least disturbed by other work. Being static, it is
    // measured with the first host passed and reused for later ones.
    static const Clock::duration least = [&] {
        const auto empty =
            reinterpret_cast<decltype(reaper::GetNumTracks)>(LookUpFunction("GetNumTracks"));
        Clock::duration fastest = Clock::duration::max();
        for (int round = 0; round < 200; ++round) {
            const Clock::duration inHost = host.calls.TimeInsideHost();
            const Clock::time_point start = Clock::now();
            for (int call = 0; call < kCalls; ++call)
                benchmark::DoNotOptimize(empty());
            fastest =
                std::min(fastest, Clock::now() - start - (host.calls.TimeInsideHost() - inHost));
        }
        return fastest;
    }();
    // Whole ticks only: 45,600 for a round gives 45 a call.
    return least / kCalls;
}

} // namespace standin
