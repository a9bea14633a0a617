#pragma once

#include "platform/reaper/boundary.h"

#include <cstdint>
#include <type_traits>
#include <utility>

namespace orvik {

/// The form in which the host calls a function for a script.
using ScriptWrapper = void* (*)(void** slots, int count);

/// The arguments of a script's call. An integer, a flag or a pointer travels in its slot; a
/// `double` travels by address.
class ArgumentSlots {
public:
    ArgumentSlots(void** slots, int count) : m_slots{slots}, m_count{slots ? count : 0} {}

    /// Zero or null for an argument that the script left out.
    template <typename T>
    T Get(int index) const
    {
        void* const slot = At(index);
        if constexpr (std::is_pointer_v<T>)
            return static_cast<T>(slot);
        else if constexpr (std::is_same_v<T, double>)
            return slot ? *static_cast<const double*>(slot) : 0.0;
        else
            return T(static_cast<std::int32_t>(reinterpret_cast<std::intptr_t>(slot)));
    }

    /// What the wrapper returns for a result. For a `double` the host adds a last slot, which
    /// points to the room for it.
    template <typename T>
    void* Deliver(T result) const
    {
        if constexpr (std::is_pointer_v<T>) {
            return const_cast<void*>(static_cast<const void*>(result));
        } else if constexpr (std::is_same_v<T, double>) {
            auto* const room = static_cast<double*>(At(m_count - 1));
            if (room)
                *room = result;
            return room;
        } else {
            return reinterpret_cast<void*>(std::intptr_t{result});
        }
    }

private:
    void* At(int index) const { return index >= 0 && index < m_count ? m_slots[index] : nullptr; }

    void** m_slots;
    int m_count;
};

/// The two guarded ways into a plain function. Should it throw, the caller gets zero or null.
template <auto Function>
struct ScriptEntry;

template <typename Result, typename... Parameters, Result (*Function)(Parameters...)>
struct ScriptEntry<Function> {
    /// For other extensions, which call it with its own types.
    static Result Direct(Parameters... arguments) noexcept
    {
        constexpr const char* kName = "a script function";
        if constexpr (std::is_void_v<Result>)
            Guarded(kName, [&] { Function(arguments...); });
        else
            return Guarded(kName, Result{}, [&] { return Function(arguments...); });
    }

    /// For scripts.
    static void* Wrapper(void** slots, int count) noexcept
    {
        return Call({slots, count}, std::make_integer_sequence<int, sizeof...(Parameters)>{});
    }

private:
    template <int... Index>
    static void* Call([[maybe_unused]] ArgumentSlots slots, std::integer_sequence<int, Index...>)
    {
        if constexpr (std::is_void_v<Result>) {
            Direct(slots.Get<Parameters>(Index)...);
            return nullptr;
        } else {
            return slots.Deliver(Direct(slots.Get<Parameters>(Index)...));
        }
    }
};

template <auto Function>
constexpr ScriptWrapper kScriptWrapper = ScriptEntry<Function>::Wrapper;

/// A function in both of the forms that are registered.
struct ScriptForms {
    const void* function = nullptr;
    ScriptWrapper wrapper = nullptr;
};

template <auto Function>
ScriptForms ScriptFormsOf()
{
    return {reinterpret_cast<const void*>(&ScriptEntry<Function>::Direct),
            kScriptWrapper<Function>};
}

} // namespace orvik
