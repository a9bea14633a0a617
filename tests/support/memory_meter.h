#pragma once

#include <cstddef>
#include <cstdint>

// Counts the memory that this program takes through operator new, and through whatever else is
// handed `CountedAllocate` and `CountedFree`, such as the XML parser. A program that links this
// library has its operator new replaced. It sees nothing of what a loaded library allocates, as a
// library has a runtime of its own.

namespace standin {

void* CountedAllocate(std::size_t size);
void CountedFree(void* block);

/// The most that was in use at once while this lived, beyond what was in use when it began. One
/// at a time.
class MemoryPeak {
public:
    MemoryPeak();
    MemoryPeak(const MemoryPeak&) = delete;
    MemoryPeak& operator=(const MemoryPeak&) = delete;

    [[nodiscard]] std::int64_t Bytes() const;

private:
    std::int64_t before_;
};

} // namespace standin
