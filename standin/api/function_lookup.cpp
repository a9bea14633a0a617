/*
 * Answers an extension's lookups by name in three steps: a name hidden for the current host gives
 * null, a modelled one gives its binding, and another name from the function list gives a trap
 * that breaks a rule when called. Hidden names belong to one host, while bindings and traps are
 * shared by all hosts.
 */
#include "api/function_lookup.h"

#include "api/binding.h"
#include "model/host.h"
#include "model/rules.h"

#include <set>

namespace standin {
namespace {

struct HiddenFunctions {
    std::set<std::string, std::less<>> names;
};

void ReportUnmodelled(const char* name)
{
    BreakRule(std::string{name} + " was called, which the stand-in does not model");
}

// The name is a template argument because the caller receives a bare function pointer, which has
// no room for data: each name needs a `Call` of its own.
template <FunctionName Name, class Slot>
struct Trap;

template <FunctionName Name, class Result, class... Args>
struct Trap<Name, Result (*)(Args...)> {
    static Result Call(Args...)
    {
        ReportUnmodelled(Name.text);
        return Result();
    }
};

// Including the list under this macro makes a trap for each function in it, modelled or not.
// `LookUpFunction` must therefore ask `FindBinding` before it searches here.
const Binding kTraps[] = {
#define ORVIK_HOST_FUNCTION(Result, name, arguments)                                               \
    {#name, reinterpret_cast<void*>(&Trap<#name, decltype(reaper::name)>::Call)},
#include "platform/reaper/function_list.inc"
};

} // namespace

void* LookUpFunction(const char* name)
{
    const std::string_view wanted = TextArgument(name);
    // Checked first, so that a modelled function can be hidden as well.
    if (Host::Current().Get<HiddenFunctions>().names.contains(wanted))
        return nullptr;
    if (void* function = FindBinding(wanted))
        return function;
    const auto* trap = std::ranges::find(kTraps, wanted, &Binding::name);
    return trap == std::end(kTraps) ? nullptr : trap->entry;
}

void HideFunction(Host& host, std::string name)
{
    host.Get<HiddenFunctions>().names.insert(std::move(name));
}

reaper::PluginRecord MakePluginRecord(Host& host)
{
    // `registerFunction` comes straight from the bindings, so `HideFunction` does not affect it.
    return {
        .callerVersion = reaper::kPluginVersion,
        .mainWindow = host.GetDisplay().MainWindow(),
        .registerFunction =
            reinterpret_cast<reaper::RegisterFunction>(FindBinding("plugin_register")),
        .lookupFunction = LookUpFunction,
    };
}

} // namespace standin
