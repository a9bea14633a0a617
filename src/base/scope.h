#pragma once

#include <type_traits>
#include <utility>

namespace orvik {

/// The base of a class that is tied to its address or to one scope.
class Pinned {
public:
    Pinned(const Pinned&) = delete;
    Pinned& operator=(const Pinned&) = delete;

protected:
    constexpr Pinned() = default;
    ~Pinned() = default;
};

/// Calls a function when the scope ends, however it ends. The function must not throw.
template <typename Function>
class [[nodiscard]] ScopeExit : Pinned {
public:
    explicit ScopeExit(Function function) : m_function{std::move(function)} {}
    ~ScopeExit() { m_function(); }

private:
    Function m_function;
};

/// Gives a variable a value until the scope ends.
template <typename T>
class [[nodiscard]] ScopedValue : Pinned {
public:
    ScopedValue(T& variable, std::type_identity_t<T> value)
        : m_variable{variable}, m_before{std::exchange(variable, std::move(value))}
    {}
    ~ScopedValue() { m_variable = std::move(m_before); }

private:
    T& m_variable;
    T m_before;
};

} // namespace orvik
