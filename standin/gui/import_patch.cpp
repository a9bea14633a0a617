/*
 * Reads the import tables of a module that is already loaded and swaps the pointer through which
 * it calls a named function. `FindSlot` gives the place, and `Exchange` both installs the
 * replacement and puts the old pointer back. Addresses that the module gets by other means are not
 * diverted.
 */
#include "gui/import_patch.h"

#include <cstddef>
#include <cstring>
#include <functional>
#include <utility>

namespace standin {
namespace {

template <class T>
T* AtOffset(HMODULE module, std::size_t offset)
{
    // A module handle is the address of its image, and the offsets in its headers count from
    // there.
    return reinterpret_cast<T*>(reinterpret_cast<std::byte*>(module) + offset);
}

const IMAGE_OPTIONAL_HEADER& HeaderOf(HMODULE module)
{
    return AtOffset<IMAGE_NT_HEADERS>(module, AtOffset<IMAGE_DOS_HEADER>(module, 0)->e_lfanew)
        ->OptionalHeader;
}

bool IsNamed(HMODULE module, const IMAGE_THUNK_DATA& import, const char* name)
{
    // An import by ordinal carries no name, so its data is no offset to follow.
    if (IMAGE_SNAP_BY_ORDINAL(import.u1.Ordinal))
        return false;
    const std::size_t offset = import.u1.AddressOfData + offsetof(IMAGE_IMPORT_BY_NAME, Name);
    return std::strcmp(AtOffset<char>(module, offset), name) == 0;
}

} // namespace

void** ImportPatch::FindSlot(HMODULE module, const char* name)
{
    const DWORD table = HeaderOf(module).DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT].VirtualAddress;
    if (table == 0)
        return nullptr;
    for (const auto* library = AtOffset<IMAGE_IMPORT_DESCRIPTOR>(module, table); library->Name;
         ++library) {
        // Two parallel tables: this one keeps the names, while the loader fills the other with
        // addresses. The index of a name is also that of its slot.
        const auto* imports = AtOffset<IMAGE_THUNK_DATA>(module, library->OriginalFirstThunk);
        for (std::size_t index = 0; imports[index].u1.AddressOfData; ++index) {
            if (IsNamed(module, imports[index], name))
                return AtOffset<void*>(module, library->FirstThunk) + index;
        }
    }
    return nullptr;
}

void* ImportPatch::Exchange(void* function)
{
    if (!slot_)
        return nullptr;
    DWORD protection = 0;
    // The loader may have left the table read-only, and then a plain write would fault.
    VirtualProtect(slot_, sizeof *slot_, PAGE_READWRITE, &protection);
    void* previous = std::exchange(*slot_, function);
    VirtualProtect(slot_, sizeof *slot_, protection, &protection);
    return previous;
}

bool IsInModule(HMODULE module, const void* address)
{
    // `std::less` orders unrelated pointers reliably, which `<` does not promise.
    const std::less<const void*> before;
    return !before(address, module) &&
           before(address, AtOffset<void>(module, HeaderOf(module).SizeOfImage));
}

} // namespace standin
