/*
 * Finds the definition texts among the registrations and splits each into a ScriptFunction. The
 * result is sorted because Registrations::Keys is, and all keys share the same prefix.
 */
#include "model/script_functions.h"

namespace standin {
namespace {

constexpr std::string_view kDefinitionPrefix = "APIdef_";

/// A definition is four texts, one after the other's terminator.
ScriptFunction ReadDefinition(std::string name, const char* definition)
{
    ScriptFunction function;
    function.name = std::move(name);
    // The order is that of the texts in memory, and all four must be there. After "double", the
    // pointer moves on by 7, past six characters and the terminator.
    for (std::string* field :
         {&function.resultType, &function.argumentTypes, &function.argumentNames, &function.help}) {
        *field = definition;
        definition += field->size() + 1;
    }
    return function;
}

} // namespace

std::vector<ScriptFunction> RegisteredScriptFunctions(const Registrations& registrations)
{
    std::vector<ScriptFunction> functions;
    for (const std::string& key : registrations.Keys()) {
        if (key.starts_with(kDefinitionPrefix)) {
            const auto* definition = static_cast<const char*>(registrations.Find(key));
            functions.push_back(ReadDefinition(key.substr(kDefinitionPrefix.size()), definition));
        }
    }
    return functions;
}

} // namespace standin
