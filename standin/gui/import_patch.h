#pragma once

#include <windows.h>

namespace standin {

/// Diverts one module's calls of one imported function, for as long as it lives. The module must
/// stay loaded meanwhile. Does nothing when the module does not import the function.
class ImportPatch {
public:
    template <class Function>
    ImportPatch(HMODULE module, const char* name, Function* replacement)
        : slot_{FindSlot(module, name)}
    {
        original_ = Exchange(reinterpret_cast<void*>(replacement));
    }

    ~ImportPatch() { Exchange(original_); }
    ImportPatch(const ImportPatch&) = delete;
    ImportPatch& operator=(const ImportPatch&) = delete;

private:
    static void** FindSlot(HMODULE module, const char* name);
    void* Exchange(void* function);

    void** slot_;
    void* original_ = nullptr;
};

/// Whether an address lies in a loaded module's image.
[[nodiscard]] bool IsInModule(HMODULE module, const void* address);

} // namespace standin
