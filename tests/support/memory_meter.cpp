/*
 * Keeps a running total of the heap bytes in use and the highest total reached, measuring each
 * block with `_msize` when it is taken and again when it is released. The replaced operators new
 * and delete feed both counters, and `MemoryPeak` restarts the peak and reads it.
 */
#include "tests/support/memory_meter.h"

#include <atomic>
#include <cstdlib>
#include <new>

#include <malloc.h>

namespace standin {
namespace {

std::atomic<std::int64_t> g_BytesInUse{0};
std::atomic<std::int64_t> g_PeakBytes{0};

} // namespace

void* CountedAllocate(std::size_t size)
{
    // `malloc(0)` may return null, which operator new would take for a failure and throw.
    void* block = std::malloc(size ? size : 1);
    if (block) {
        const std::int64_t inUse = g_BytesInUse += static_cast<std::int64_t>(_msize(block));
        // A failed exchange loads the newer peak into `peak`, so the loop ends once another thread
        // has recorded at least as much.
        for (std::int64_t peak = g_PeakBytes;
             inUse > peak && !g_PeakBytes.compare_exchange_weak(peak, inUse);) {
        }
    }
    return block;
}

void CountedFree(void* block)
{
    if (block)
        g_BytesInUse -= static_cast<std::int64_t>(_msize(block));
    std::free(block);
}

MemoryPeak::MemoryPeak() : before_{g_BytesInUse}
{
    g_PeakBytes = before_;
}

std::int64_t MemoryPeak::Bytes() const
{
    return g_PeakBytes - before_;
}

} // namespace standin

void* operator new(std::size_t size)
{
    if (void* block = standin::CountedAllocate(size))
        return block;
    throw std::bad_alloc{};
}

void* operator new[](std::size_t size)
{
    return operator new(size);
}

void operator delete(void* block) noexcept
{
    standin::CountedFree(block);
}

void operator delete[](void* block) noexcept
{
    standin::CountedFree(block);
}

void operator delete(void* block, std::size_t) noexcept
{
    standin::CountedFree(block);
}

void operator delete[](void* block, std::size_t) noexcept
{
    standin::CountedFree(block);
}
