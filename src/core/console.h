#pragma once

#include "platform/reaper/functions.h"

#include <string>
#include <string_view>

namespace orvik {

/// Opens the host's console and appends the text as lines of its own. Every message ends its last
/// line, so the line breaks around the text are dropped and exactly one ends it: a text that begins
/// with a line break leaves no empty line above it. A text of line breaks alone prints nothing.
/// Interface thread only.
inline void PrintToConsole(std::string_view text)
{
    constexpr std::string_view kLineBreaks = "\r\n";
    const std::size_t first = text.find_first_not_of(kLineBreaks);
    if (first == std::string_view::npos)
        return;
    std::string lines{text.substr(first, text.find_last_not_of(kLineBreaks) + 1 - first)};
    lines += '\n';
    reaper::ShowConsoleMsg(lines.c_str());
}

} // namespace orvik
