#pragma once

#include "platform/reaper/functions.h"

#include <string>

namespace orvik {

/// Opens the host's console and appends the text as whole lines: a line break ends it unless it
/// ends with one, so that the next message starts on a line of its own. Interface thread only.
inline void PrintToConsole(std::string text)
{
    if (!text.empty() && text.back() != '\n')
        text += '\n';
    reaper::ShowConsoleMsg(text.c_str());
}

} // namespace orvik
