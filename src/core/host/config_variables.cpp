#include "core/host/config_variables.h"

#include "platform/reaper/functions.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <utility>

namespace orvik {
namespace {

using Storage = std::span<std::byte>;

Storage MakeStorage(void* address, int width)
{
    if (!address || width <= 0)
        return {};
    return {static_cast<std::byte*>(address), static_cast<std::size_t>(width)};
}

Storage ResolveGlobalVar(const char* name)
{
    int width = 0;
    void* address = reaper::get_config_var(name, &width);
    return MakeStorage(address, width);
}

} // namespace

Storage ResolveConfigVar(const char* name)
{
    int width = 0;
    if (const int offset = reaper::projectconfig_var_getoffs(name, &width))
        return MakeStorage(reaper::projectconfig_var_addr(nullptr, offset), width);
    return ResolveGlobalVar(name);
}

double GetConfigDouble(const char* name, double fallback)
{
    const Storage storage = ResolveConfigVar(name);
    if (const std::optional<float> narrow = LoadConfigValue<float>(storage))
        return *narrow;
    return LoadConfigValue<double>(storage).value_or(fallback);
}

bool SetConfigDouble(const char* name, double value)
{
    const Storage storage = ResolveConfigVar(name);
    const bool fitsFloat = std::abs(value) <= std::numeric_limits<float>::max();
    return StoreConfigValue(storage, value) ||
           (fitsFloat && StoreConfigValue(storage, static_cast<float>(value)));
}

std::optional<int> FindConfigInt(const char* name)
{
    const Storage storage = ResolveConfigVar(name);
    if (const std::optional<std::int8_t> narrow = LoadConfigValue<std::int8_t>(storage))
        return *narrow;
    return LoadConfigValue<int>(storage);
}

int GetConfigInt(const char* name, int fallback)
{
    return FindConfigInt(name).value_or(fallback);
}

bool SetConfigInt(const char* name, int value)
{
    const Storage storage = ResolveConfigVar(name);
    const bool fitsByte = std::in_range<std::int8_t>(value);
    return StoreConfigValue(storage, value) ||
           (fitsByte && StoreConfigValue(storage, static_cast<std::int8_t>(value)));
}

std::optional<ConfigIntPair> GetConfigIntPair(const char* name)
{
    const std::optional<std::uint64_t> both =
        LoadConfigValue<std::uint64_t>(ResolveConfigVar(name));
    if (!both)
        return std::nullopt;
    return ConfigIntPair{.high = static_cast<int>(*both >> 32), .low = static_cast<int>(*both)};
}

bool SetConfigIntPair(const char* name, ConfigIntPair pair)
{
    const std::uint64_t high = static_cast<std::uint32_t>(pair.high);
    return StoreConfigValue(ResolveConfigVar(name),
                            high << 32 | static_cast<std::uint32_t>(pair.low));
}

bool SetConfigString(const char* name, const char* text)
{
    const Storage storage = ResolveGlobalVar(name);
    if (!text || std::strlen(text) >= storage.size())
        return false;
    std::memmove(storage.data(), text, std::strlen(text) + 1);
    return true;
}

ScopedConfigBits::ScopedConfigBits(const char* name, int mask, bool on)
    : m_name{name}, m_before{FindConfigInt(name)}
{
    if (m_before)
        SetConfigInt(m_name, on ? *m_before | mask : *m_before & ~mask);
}

ScopedConfigBits::~ScopedConfigBits()
{
    if (m_before)
        SetConfigInt(m_name, *m_before);
}

} // namespace orvik
