#pragma once

#include "model/call_meter.h"
#include "platform/reaper/functions.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>
#include <type_traits>

namespace standin {

/// A function of the host, under the name by which the extension fetches it.
struct Binding {
    std::string_view name;
    void* entry;
};

/// Adds functions to the host's interface. Each file that models some defines one such object:
///
///     const ApiBindings kBindings{
///         STANDIN_API(ShowConsoleMsg),
///         STANDIN_API_ANY_THREAD(time_precise),
///     };
struct ApiBindings {
    ApiBindings(std::initializer_list<Binding> bindings);
};

/// The modelled function of that name, or null.
[[nodiscard]] void* FindBinding(std::string_view name);

/// A function's name, in a form that a template can take.
template <std::size_t Size>
struct FunctionName {
    constexpr FunctionName(const char (&literal)[Size]) { std::copy_n(literal, Size, text); }
    char text[Size]{};
};

template <FunctionName Name, CallingThread Thread, auto Function>
struct Entry;

template <FunctionName Name, CallingThread Thread, class Result, class... Args,
          Result (*Function)(Args...)>
struct Entry<Name, Thread, Function> {
    static Result Call(Args... args)
    {
        const HostCall call{Name.text, Thread};
        if (!call.IsAllowed())
            return Result();
        return Function(args...);
    }
};

template <FunctionName Name, CallingThread Thread, class Slot, auto Function>
Binding Bind()
{
    static_assert(std::is_same_v<Slot, decltype(Function)>,
                  "the function's type differs from its slot's");
    return {Name.text, reinterpret_cast<void*>(&Entry<Name, Thread, Function>::Call)};
}

/// Copies as much of `text` as fits into a caller's buffer of `size` bytes, and terminates it.
void CopyToBuffer(std::string_view text, char* buffer, int size);

/// Breaks a rule unless the text is UTF-8, as every text that the host is handed must be. A guess:
/// that the host keeps such a name's bytes, shows them as other characters and saves them into
/// the user's project, as the stand-in keeps them.
void RequireUtf8(std::string_view text);

/// A text argument, of which null counts as empty, held to `RequireUtf8`.
[[nodiscard]] std::string_view TextArgument(const char* text);

/// Writes a result that the caller may not have asked for.
template <class T>
void SetOutput(T* output, std::type_identity_t<T> value)
{
    if (output)
        *output = value;
}

} // namespace standin

/// Binds `function` to the host's `name`; it must have the type of the slot `reaper::name`.
#define STANDIN_API_AS(name, function)                                                             \
    ::standin::Bind<#name, ::standin::CallingThread::Interface, decltype(::reaper::name),          \
                    &function>()

/// Binds the function that is itself called `name`.
#define STANDIN_API(name) STANDIN_API_AS(name, name)

/// The same for a function that the host allows on every thread.
#define STANDIN_API_ANY_THREAD(name)                                                               \
    ::standin::Bind<#name, ::standin::CallingThread::Any, decltype(::reaper::name), &name>()
