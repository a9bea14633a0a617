/*
 * Defines the host's function pointers and fills them by name. The function list is expanded
 * twice, into null slots and into rows that pair a slot's address with its name; LoadHostFunctions
 * walks those rows, so no slot may be called before it has run.
 */
#include "platform/reaper/functions.h"

#include <cstring>

namespace reaper {

#define ORVIK_HOST_FUNCTION(Result, name, arguments) decltype(name) name = nullptr;
#include "platform/reaper/function_list.inc"

decltype(CoolSB_GetScrollInfo) CoolSB_GetScrollInfo = nullptr;
decltype(CoolSB_SetScrollPos) CoolSB_SetScrollPos = nullptr;
decltype(localizeFunc) localizeFunc = nullptr;
decltype(localizeMenu) localizeMenu = nullptr;
decltype(localizePrepareDialog) localizePrepareDialog = nullptr;

namespace {

struct HostFunctionRow {
    void* slot;
    const char* name;
};

constexpr HostFunctionRow g_HostFunctionTable[] = {
#define ORVIK_HOST_FUNCTION(Result, name, arguments) {&(name), #name},
#include "platform/reaper/function_list.inc"
};

constexpr HostFunctionRow kSeparateFunctions[] = {
    {&CoolSB_GetScrollInfo, "CoolSB_GetScrollInfo"},
    {&CoolSB_SetScrollPos, "CoolSB_SetScrollPos"},
    {&localizeFunc, "__localizeFunc"},
    {&localizeMenu, "__localizeMenu"},
    {&localizePrepareDialog, "__localizePrepareDialog"},
};

bool Fetch(const HostFunctionRow& row, LookupFunction lookup)
{
    void* function = lookup(row.name);
    // Slots differ in function pointer type, so the address is copied as bytes; a failed lookup
    // stores null.
    std::memcpy(row.slot, &function, sizeof function);
    return function != nullptr;
}

} // namespace

int LoadHostFunctions(LookupFunction lookup)
{
    int missing = 0;
    for (const HostFunctionRow& row : g_HostFunctionTable) {
        if (!Fetch(row, lookup))
            ++missing;
    }
    // Misses here are not counted.
    for (const HostFunctionRow& row : kSeparateFunctions)
        Fetch(row, lookup);
    // Only relative_fn missing gives 0, relative_fn and one other give 2, one other alone gives 1.
    return missing == 1 && !relative_fn ? 0 : missing;
}

bool HasScrollBarFunctions()
{
    return CoolSB_GetScrollInfo && CoolSB_SetScrollPos;
}

} // namespace reaper
