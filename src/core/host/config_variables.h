#pragma once

#include "base/scope.h"

#include <cstddef>
#include <cstring>
#include <optional>
#include <span>

// The host's preferences and project options, read and written in place. A variable of the active
// project wins over a global one of the same name. One that is unknown, or not of a fitting width,
// reads as the fallback and refuses writes. Interface thread only.

namespace orvik {

/// The variable's storage, empty when there is none. Good until the active project changes.
std::span<std::byte> ResolveConfigVar(const char* name);

/// The value of storage exactly as wide as `T`; none for storage of another width.
template <typename T>
std::optional<T> LoadConfigValue(std::span<const std::byte> storage)
{
    if (storage.size() != sizeof(T))
        return std::nullopt;
    T value;
    std::memcpy(&value, storage.data(), sizeof value);
    return value;
}

/// Stores into storage exactly as wide as `T`; false, and nothing written, for another width.
template <typename T>
bool StoreConfigValue(std::span<std::byte> storage, T value)
{
    if (storage.size() != sizeof value)
        return false;
    std::memcpy(storage.data(), &value, sizeof value);
    return true;
}

/// For a double or a float.
double GetConfigDouble(const char* name, double fallback);
bool SetConfigDouble(const char* name, double value);

/// For a 32-bit integer or a signed byte.
std::optional<int> FindConfigInt(const char* name);
int GetConfigInt(const char* name, int fallback);
bool SetConfigInt(const char* name, int value);

/// The halves of a 64-bit variable.
struct ConfigIntPair {
    int high = 0;
    int low = 0;
};

std::optional<ConfigIntPair> GetConfigIntPair(const char* name);
bool SetConfigIntPair(const char* name, ConfigIntPair pair);

/// For global variables only. False when the text does not fit.
bool SetConfigString(const char* name, const char* text);

/// Changes bits of an integer variable until the scope ends.
class [[nodiscard]] ScopedConfigBits : Pinned {
public:
    /// `name` must outlive the scope.
    ScopedConfigBits(const char* name, int mask, bool on);
    ~ScopedConfigBits();

private:
    const char* m_name;
    std::optional<int> m_before;
};

} // namespace orvik
