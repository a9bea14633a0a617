#pragma once

#include "base/ini_file.h"
#include "base/text.h"
#include "platform/reaper/functions.h"

#include <string>
#include <string_view>

namespace orvik {

/// Where the host's main ini file, and a theme file too, keep most of their keys.
inline constexpr std::string_view kHostIniSection = "REAPER";

/// A key of that section of the main ini file, read afresh; empty when it is missing.
inline std::string ReadHostIniValue(std::string_view key)
{
    return ReadIniValue(TextOrEmpty(reaper::get_ini_file()), kHostIniSection, key).value_or("");
}

/// The path of a file or folder in the host's resource folder.
inline std::string GetResourceFilePath(std::string_view relativePath)
{
    std::string path{TextOrEmpty(reaper::GetResourcePath())};
    if (!path.ends_with('\\'))
        path += '\\';
    return path += relativePath;
}

} // namespace orvik
