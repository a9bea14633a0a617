#pragma once

#include <chrono>
#include <cstdint>

namespace standin {

class Host;

/// The time that the extension spends on its own from the moment this is made: the time that
/// passes, less the time inside the host's functions and what each of their calls costs beyond
/// what the host's meter sees. The meter measures time while this lives; make it between host
/// calls. What the host calls back into from inside its functions counts as the host's.
class OwnTime {
public:
    using Clock = std::chrono::steady_clock;

    explicit OwnTime(Host& host);
    ~OwnTime();
    OwnTime(const OwnTime&) = delete;
    OwnTime& operator=(const OwnTime&) = delete;

    [[nodiscard]] Clock::duration Spent() const;

    /// The host calls made so far.
    [[nodiscard]] std::uint64_t Calls() const;

    /// The time that a call into the stand-in costs outside what its meter sees: some of it falls
    /// before the meter starts or after it stops. An empty call shows it. It is measured once, at
    /// length, so that every measurement has the same taken off.
    [[nodiscard]] static Clock::duration UnseenTimePerHostCall(const Host& host);

private:
    Host& host_;
    const bool wasMeasuring_;
    const Clock::duration perCall_;
    const std::uint64_t calls_;
    const Clock::duration inHost_;
    const Clock::time_point start_;
};

} // namespace standin
