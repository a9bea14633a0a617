#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace standin {

/// A value as a script holds it. The first alternative is nil.
using ScriptValue = std::variant<std::monostate, bool, int, double, std::string, void*>;

/// Calls a registered function as a script would: its definition text alone decides what goes into
/// the argument slots and how the result is read. Nil stands for a null pointer, and parameters
/// whose names end in "Optional" may be left out. A call that does not fit the definition, or a
/// wrapper that does not, breaks a rule and gives nil.
ScriptValue RunScriptFunction(std::string_view name, std::vector<ScriptValue> arguments);

/// `CallScript<int>("Name", 1, 2.5, "text")`. The result must have that type: `bool`, `int`,
/// `double`, `std::string`, or `void*` for any handle.
template <class Result = void, class... Args>
Result CallScript(std::string_view name, Args... args)
{
    [[maybe_unused]] const ScriptValue result = RunScriptFunction(name, {ScriptValue{args}...});
    if constexpr (!std::is_void_v<Result>)
        return std::get<Result>(result);
}

} // namespace standin
