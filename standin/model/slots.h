#pragma once

#include <cstring>

namespace standin {

/// Calls a virtual function of one of the extension's objects by its place in the table, as the
/// real host does: it was built by another compiler, and knows nothing of our declarations. The
/// arguments must have exactly the slot's types.
template <class Result, class... Args>
#ifdef __clang__
__attribute__((no_sanitize("function")))
#endif
Result
CallSlot(void* object, int slot, Args... args)
{
    void** table = nullptr;
    std::memcpy(&table, object, sizeof table);
    return reinterpret_cast<Result (*)(void*, Args...)>(table[slot])(object, args...);
}

} // namespace standin
