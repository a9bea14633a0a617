#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace orvik {

/// Tells how long the user has left the mouse and the keyboard alone.
using IdleClock = std::chrono::milliseconds (*)();

/// Calls `ShowUpdatePrompt` once: after half a minute, when nothing plays and the user pauses.
void OfferUpdateWhenQuiet(std::string versionText, IdleClock idleClock);

/// Asks whether to update, and on yes leaves the work to ReaPack.
void ShowUpdatePrompt(std::string_view versionText);

} // namespace orvik
