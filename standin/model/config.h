#pragma once

#include "model/config_defaults.h"
#include "model/rules.h"

#include <span>
#include <string>
#include <string_view>

namespace standin {

class Host;

/// The configuration variables as the extension sees them: the active project's, else the
/// preferences.
class Config {
public:
    explicit Config(Host& host) : host_{host} {}

    /// Empty for a name that the host does not know.
    [[nodiscard]] std::span<std::byte> Find(std::string_view name);

    /// Zero unless there is such a variable, as wide as `T`.
    template <class T = int>
    [[nodiscard]] T Get(std::string_view name)
    {
        return ValueIn<T>(Find(name));
    }

    /// Breaks a rule unless there is such a variable, as wide as `T`.
    template <class T>
    void Set(std::string_view name, T value)
    {
        if (!StoreIn(Find(name), value))
            BreakRule("the host has no variable \"" + std::string{name} + "\" of that width");
    }

    [[nodiscard]] std::string Text(std::string_view name);

    [[nodiscard]] bool HasBits(std::string_view name, int mask)
    {
        return (Get(name) & mask) == mask;
    }
    void SetBits(std::string_view name, int mask, bool on)
    {
        Set(name, on ? Get(name) | mask : Get(name) & ~mask);
    }

    ConfigBlock preferences = DefaultPreferences();

private:
    Host& host_;
};

} // namespace standin
