#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <thread>

namespace standin {

enum class CallingThread { Interface, Any };

/// Measures what the extension asks of the host on the interface thread, so that a benchmark can
/// leave the stand-in's own cost out.
class CallMeter {
public:
    using Duration = std::chrono::steady_clock::duration;

    [[nodiscard]] std::uint64_t Count() const { return count_; }

    /// Off at first. Switched between host calls, never from inside one.
    void MeasureTime(bool on);
    [[nodiscard]] bool IsMeasuringTime() const
    {
        return measuring_.load(std::memory_order_relaxed);
    }

    /// Includes whatever the host called back into meanwhile.
    [[nodiscard]] Duration TimeInsideHost() const;

private:
    friend class HostCall;

    const std::thread::id interfaceThread_ = std::this_thread::get_id();
    std::uint64_t count_ = 0;
    int depth_ = 0;
    /// Read by calls from any thread.
    std::atomic<bool> measuring_ = false;
    std::uint64_t enteredAtCycle_ = 0;
    std::uint64_t cyclesInside_ = 0;
};

/// Spans one call of a host function: checks the calling thread and feeds the meter.
class HostCall {
public:
    HostCall(const char* name, CallingThread allowed);
    ~HostCall();
    HostCall(const HostCall&) = delete;
    HostCall& operator=(const HostCall&) = delete;

    /// False when the call broke a rule, and must not touch the model.
    [[nodiscard]] bool IsAllowed() const { return allowed_; }

    /// The innermost host function now running on the interface thread, for a rule's message.
    [[nodiscard]] static const char* CurrentName();

private:
    CallMeter* meter_ = nullptr;
    const char* outerName_ = nullptr;
    bool allowed_ = true;
};

} // namespace standin
