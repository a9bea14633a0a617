#pragma once

#include "base/scope.h"

#include <chrono>
#include <functional>
#include <memory>

#include <windows.h>

namespace orvik {

/// Calls a function from the interface thread's message loop, again and again while it lives.
class Timer : Pinned {
public:
    /// `name` is a literal for error reports. The callback may destroy the timer.
    Timer(std::chrono::milliseconds interval, const char* name, std::function<void()> callback);
    ~Timer();

private:
    static void CALLBACK Procedure(HWND, UINT, UINT_PTR id, DWORD);

    const char* m_name;
    std::shared_ptr<const std::function<void()>> m_callback;
    UINT_PTR m_id = 0;
};

} // namespace orvik
