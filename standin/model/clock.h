#pragma once

#include <atomic>

namespace standin {

/// The host's precise time. It stands still until it is advanced. Read on any thread.
class Clock {
public:
    [[nodiscard]] double Now() const { return seconds_; }
    void Advance(double seconds) { seconds_ = seconds_ + seconds; }

private:
    // The real clock counts from the machine's start, so zero is never a recent time.
    std::atomic<double> seconds_ = 1000.0;
};

} // namespace standin
