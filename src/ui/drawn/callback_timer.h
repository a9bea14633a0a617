#pragma once

#include "platform/win32/timer.h"
#include "ui/control.h"

#include <chrono>
#include <functional>
#include <optional>

namespace orvik {

/// A timer that can be stopped and started again. Interface thread only; the callback runs from
/// the thread's message loop.
class CallbackTimer {
public:
    explicit CallbackTimer(std::function<void()> callback) : m_callback{std::move(callback)} {}

    /// Restarting a running timer begins its interval anew.
    void Start(std::chrono::milliseconds interval)
    {
        m_timer.reset();
        m_timer.emplace(interval, "a control's timer", [this] { CallIfSet(m_callback); });
    }

    void Stop() { m_timer.reset(); }
    bool IsRunning() const { return m_timer.has_value(); }

private:
    std::function<void()> m_callback;
    std::optional<Timer> m_timer;
};

} // namespace orvik
