/*
 * Calls a registered function through its "APIvararg_" wrapper, guided by its "APIdef_" text.
 * RunScriptFunction looks up both, ToSlots turns the arguments into pointer-sized slots by their
 * declared types, and Call runs the wrapper and reads the result by the declared result type.
 * Slots can point into the argument values, so those must live until the wrapper returns.
 */
#include "model/script_caller.h"

#include "model/host.h"
#include "model/rules.h"
#include "model/script_functions.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <sstream>

namespace standin {
namespace {

using Wrapper = void* (*)(void** slots, int count);

// An empty list gives no fields, so a function without parameters has no types to match.
std::vector<std::string> SplitAtCommas(const std::string& list)
{
    std::vector<std::string> fields;
    std::istringstream stream{list};
    for (std::string field; std::getline(stream, field, ',');)
        fields.push_back(field);
    return fields;
}

template <class T>
std::optional<void*> AddressOf(ScriptValue& value)
{
    T* const held = std::get_if<T>(&value);
    return held ? std::optional<void*>{held} : std::nullopt;
}

/// Nothing when the value is not of that type. The slot may point into the value.
std::optional<void*> ToSlot(std::string_view type, ScriptValue& value)
{
    // Turned into an int, so that the next branch puts it into the slot.
    if (const bool* flag = std::get_if<bool>(&value); flag && type == "bool")
        value = int{*flag};
    if (const int* whole = std::get_if<int>(&value)) {
        // The number itself is the slot, not an address: 5 becomes a pointer with the value 5.
        if (type == "int" || type == "bool")
            return reinterpret_cast<void*>(std::intptr_t{*whole});
        // Converted in place, so that the slot can point at it: 3 becomes 3.0 for "double" and
        // "double*" alike.
        if (type.starts_with("double"))
            value = static_cast<double>(*whole);
    }

    // This is a slot that holds null, unlike the std::nullopt at the end, which means a misfit.
    if (std::holds_alternative<std::monostate>(value) && (type.ends_with('*') || type == "double"))
        return nullptr;
    if (type == "double" || type == "double*")
        return AddressOf<double>(value);
    if (type == "bool*")
        return AddressOf<bool>(value);
    if (type == "int*")
        return AddressOf<int>(value);
    if (auto* text = std::get_if<std::string>(&value); text && type == "const char*")
        return text->data();
    if (void** handle = std::get_if<void*>(&value); handle && type.ends_with('*'))
        return *handle;
    return std::nullopt;
}

std::optional<std::vector<void*>> ToSlots(const ScriptFunction& function,
                                          std::vector<ScriptValue>& arguments)
{
    const std::vector<std::string> types = SplitAtCommas(function.argumentTypes);
    const std::vector<std::string> names = SplitAtCommas(function.argumentNames);
    // Each type needs a name beside it, since the name tells whether the parameter may be left
    // out.
    if (names.size() != types.size() || arguments.size() > types.size())
        return std::nullopt;

    std::vector<void*> slots;
    for (std::size_t index = 0; index < types.size(); ++index) {
        // A parameter left out gets no slot, not a null one, so the wrapper sees a smaller count.
        // With the names "a,bOptional" and one argument, it gets one slot. The loop goes on,
        // because a later parameter may still be required.
        if (index >= arguments.size() && names[index].ends_with("Optional"))
            continue;
        const auto slot =
            index < arguments.size() ? ToSlot(types[index], arguments[index]) : std::nullopt;
        if (!slot)
            return std::nullopt;
        slots.push_back(*slot);
    }
    return slots;
}

ScriptValue Call(const ScriptFunction& function, Wrapper wrapper, std::vector<void*> slots)
{
    const std::string& type = function.resultType;
    double number = 0;
    // A double does not travel in the returned pointer. The wrapper gets one more slot at the end,
    // with the address to write to: two arguments make a count of 3.
    if (type == "double")
        slots.push_back(&number);
    void* const result = wrapper(slots.data(), static_cast<int>(slots.size()));

    if (type == "void")
        return {};
    if (type == "bool")
        return result != nullptr;
    if (type == "int")
        return static_cast<int>(reinterpret_cast<std::intptr_t>(result));
    if (type == "const char*")
        return std::string{result ? static_cast<const char*>(result) : ""};
    if (type != "double")
        return result;
    // The number is still returned after this.
    if (result != &number)
        BreakRule(function.name + " does not return the address of its result");
    return number;
}

} // namespace

ScriptValue RunScriptFunction(std::string_view name, std::vector<ScriptValue> arguments)
{
    const Registrations& registrations = Host::Current().registrations;
    const std::vector<ScriptFunction> functions = RegisteredScriptFunctions(registrations);
    const auto function = std::ranges::find(functions, name, &ScriptFunction::name);
    void* const wrapper = registrations.Find("APIvararg_" + std::string{name});
    if (function == functions.end() || !wrapper) {
        BreakRule("Scripts have no function " + std::string{name});
        return {};
    }

    // Made from the local `arguments`, which outlives the call below.
    const std::optional<std::vector<void*>> slots = ToSlots(*function, arguments);
    if (!slots) {
        BreakRule("The arguments do not fit the definition of " + function->name);
        return {};
    }
    return Call(*function, reinterpret_cast<Wrapper>(wrapper), *slots);
}

} // namespace standin
