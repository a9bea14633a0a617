#pragma once

#include <chrono>
#include <functional>

#include <windows.h>

namespace standin {

/// Delivers one message as the host's loop does: a key goes to the extension's accelerator hooks
/// first, then to the dialog that it is meant for.
void DeliverMessage(MSG& message);

/// Delivers messages until there are none, painting included. Breaks a rule if they never end.
void PumpMessages();

/// Runs ticks of the current host, and pumps after each.
void RunTicks(int count);

/// Pumps until `done` answers true, for what takes real time: Win32 timers and worker threads.
/// False when the time ran out first.
bool PumpUntil(const std::function<bool()>& done,
               std::chrono::milliseconds timeOut = std::chrono::seconds{10});

} // namespace standin
