#pragma once

#include <type_traits>

// An exception that reached the host would take the user's unsaved work down with it, so every way
// into the library passes through here: hooks, timers, window procedures, surface and script calls.

namespace orvik {

/// Call inside a catch block, on the interface thread. Prints a line to the host's console, but
/// only once for each failure: a timer would repeat it many times a second.
void ReportCurrentException(const char* entryName) noexcept;

/// Returns what `body` does, or `fallback` when it throws. Interface thread only.
template <typename Body, typename Result = std::invoke_result_t<Body>>
Result Guarded(const char* entryName, std::type_identity_t<Result> fallback, Body&& body) noexcept
{
    try {
        return body();
    } catch (...) {
        ReportCurrentException(entryName);
        return fallback;
    }
}

template <typename Body>
void Guarded(const char* entryName, Body&& body) noexcept
{
    try {
        body();
    } catch (...) {
        ReportCurrentException(entryName);
    }
}

/// For threads that may not use the console. False when `body` throws.
template <typename Body>
bool GuardedQuietly(Body&& body) noexcept
{
    try {
        body();
        return true;
    } catch (...) {
        return false;
    }
}

} // namespace orvik
