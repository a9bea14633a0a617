#pragma once

#include "platform/reaper/functions.h"

#include <string>

namespace orvik {

/// Opens the host's console and appends the text. No line break is added. Interface thread only.
inline void PrintToConsole(const std::string& text)
{
    reaper::ShowConsoleMsg(text.c_str());
}

} // namespace orvik
