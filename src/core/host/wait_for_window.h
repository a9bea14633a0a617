#pragma once

#include "core/console.h"

#include <chrono>

#include <windows.h>

namespace orvik {

inline constexpr std::chrono::milliseconds kWindowTimeout{1000};

/// Asks `find(arguments...)` until it gives a window. When the time is up, says so on the console
/// and returns null. It blocks and pumps no messages: the host makes a window inside the command
/// that asks for it.
template <typename Finder, typename... Arguments>
HWND WaitForWindow(std::chrono::milliseconds timeout, Finder find, const Arguments&... arguments)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    do {
        if (const HWND window = find(arguments...))
            return window;
    } while (std::chrono::steady_clock::now() < deadline);

    PrintToConsole("Couldn't wait for the window.");
    return nullptr;
}

} // namespace orvik
