#pragma once

#include <ctime>
#include <string>

namespace orvik {

/// The folder for temporary files, always ending in "/".
std::string GetTempFolder();

/// Spins without sleeping or pumping messages. Returns the process clock, in milliseconds.
std::clock_t BusyWaitMs(int milliseconds);

/// Starts this process's program a second time, without arguments. Returns Windows' error code.
unsigned long StartAnotherInstance();

} // namespace orvik
