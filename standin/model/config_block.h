#pragma once

#include <cstddef>
#include <cstring>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace standin {

/// A variable's value; zero when it is missing or not as wide as `T`.
template <class T>
[[nodiscard]] T ValueIn(std::span<const std::byte> variable)
{
    T value{};
    if (variable.size() == sizeof value)
        std::memcpy(&value, variable.data(), sizeof value);
    return value;
}

/// False, with nothing written, when the variable is missing or not as wide as `T`.
template <class T>
bool StoreIn(std::span<std::byte> variable, T value)
{
    if (variable.size() == sizeof value)
        std::memcpy(variable.data(), &value, sizeof value);
    return variable.size() == sizeof value;
}

/// Named variables that the extension reads and writes in place. Each has an allocation of its own,
/// so that the sanitizers catch an access of the wrong width.
class ConfigBlock {
public:
    /// Adds a variable as wide as `T`, or replaces the one of that name.
    template <class T>
    void Define(std::string_view name, T value)
    {
        StoreIn(Allocate(name, sizeof value), value);
    }

    /// Adds an empty text variable with a buffer of `size` bytes.
    void DefineText(std::string_view name, std::size_t size) { Allocate(name, size); }

    /// Makes this a host that does not know the variable.
    void Remove(std::string_view name);

    /// What the host's interface calls a variable's offset: never 0, which means "unknown".
    [[nodiscard]] int OffsetOf(std::string_view name) const;

    /// A variable's storage; empty when there is none.
    [[nodiscard]] std::span<std::byte> At(int offset);
    [[nodiscard]] std::span<std::byte> Find(std::string_view name) { return At(OffsetOf(name)); }

    template <class T = int>
    [[nodiscard]] T Get(std::string_view name)
    {
        return ValueIn<T>(Find(name));
    }
    template <class T>
    bool Set(std::string_view name, T value)
    {
        return StoreIn(Find(name), value);
    }

private:
    std::span<std::byte> Allocate(std::string_view name, std::size_t size);

    std::map<std::string, int, std::less<>> offsets_;
    std::vector<std::vector<std::byte>> variables_;
};

} // namespace standin
