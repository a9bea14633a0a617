#include "script/registration.h"

#include "base/until_unload.h"
#include "platform/reaper/functions.h"
#include "platform/reaper/registration.h"

#include <algorithm>
#include <list>
#include <optional>

namespace orvik {
namespace {

/// Never moves: the host keeps the address of the definition text.
class OfferedFunction {
public:
    OfferedFunction(ScriptFunctionDef record, std::string_view name) : m_record{std::move(record)}
    {
        m_record.functionKey = "API_" + std::string{name};
        m_record.varargKey = "APIvararg_" + std::string{name};
        m_record.definitionKey = "APIdef_" + std::string{name};
    }

    bool RegisterFunction()
    {
        return m_function.emplace(m_record.functionKey, m_record.function).IsAccepted();
    }

    bool RegisterDefinition()
    {
        return m_definition.emplace(m_record.definitionKey, m_record.definition.c_str())
            .IsAccepted();
    }

    bool RegisterWrapper()
    {
        return m_record.noVararg ||
               m_wrapper.emplace(m_record.varargKey, m_record.wrapper).IsAccepted();
    }

    void UnregisterFunction() { m_function.reset(); }

private:
    ScriptFunctionDef m_record;
    std::optional<Registration> m_function;
    std::optional<Registration> m_definition;
    std::optional<Registration> m_wrapper;
};

UntilUnload<std::list<OfferedFunction>> g_ExportedFunctions;
UntilUnload<std::list<OfferedFunction>> g_TableFunctions;

bool RegisterExported(OfferedFunction& exported)
{
    const bool hasFunction = exported.RegisterFunction();
    const bool hasDefinition = exported.RegisterDefinition();
    const bool hasWrapper = exported.RegisterWrapper();
    return hasFunction && hasDefinition && hasWrapper;
}

} // namespace

ScriptFunctionDef MakeScriptApiRecord(const ScriptSignature& signature, ScriptWrapper function,
                                      bool noVararg)
{
    ScriptFunctionDef record{.function = reinterpret_cast<const void*>(function),
                             .wrapper = function,
                             .noVararg = noVararg};
    for (const std::string_view text :
         {signature.returnType, signature.parameterTypes, signature.parameterNames, signature.help})
        record.definition.append(text).push_back('\0');
    return record;
}

void ExportScriptFunction(ScriptFunctionDef record, std::string_view name)
{
    g_ExportedFunctions.GetOrCreate().emplace_back(std::move(record), name);
}

bool RegisterExportedFunctions(const reaper::PluginRecord* plugin)
{
    return plugin && std::ranges::all_of(g_ExportedFunctions.GetOrCreate(), RegisterExported);
}

void UnregisterScriptApiRecords()
{
    for (OfferedFunction& exported : g_ExportedFunctions.GetOrCreate())
        exported.UnregisterFunction();
}

void RegisterScriptApiTable(std::span<const ScriptApiTableEntry> table)
{
    for (const ScriptApiTableEntry& row : table) {
        ScriptFunctionDef record = MakeScriptApiRecord(row.signature, row.forms.wrapper);
        record.function = row.forms.function;

        OfferedFunction& offered =
            g_TableFunctions.GetOrCreate().emplace_back(std::move(record), row.name);
        offered.RegisterDefinition();
        offered.RegisterFunction();
        offered.RegisterWrapper();
    }
}

void ReportToScript(const std::string& message)
{
    reaper::ReaScriptError(message.c_str());
}

} // namespace orvik
