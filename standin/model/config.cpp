/*
 * Resolves a variable name to its bytes, trying the active project's settings before the
 * preferences, so a project variable hides a preference of the same name.
 */
#include "model/config.h"

#include "model/host.h"

#include <algorithm>

namespace standin {

std::span<std::byte> Config::Find(std::string_view name)
{
    const std::span<std::byte> setting = host_.Projects().Active().settings.Find(name);
    return setting.empty() ? preferences.Find(name) : setting;
}

std::string Config::Text(std::string_view name)
{
    const std::span<std::byte> buffer = Find(name);
    // Text ends at the first zero byte, or at the end of a buffer that has none. An unknown name
    // gives length 0.
    const auto length = std::ranges::find(buffer, std::byte{0}) - buffer.begin();
    return {reinterpret_cast<const char*>(buffer.data()), static_cast<std::size_t>(length)};
}

} // namespace standin
