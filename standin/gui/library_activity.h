#pragma once

#include "gui/import_patch.h"

#include <cstdint>

namespace standin {

/// Counts the memory blocks that a loaded library asks its runtime for, and the files that it opens
/// or reads, by diverting its imports of them. One at a time.
class LibraryActivity {
public:
    explicit LibraryActivity(HMODULE library);
    LibraryActivity(const LibraryActivity&) = delete;
    LibraryActivity& operator=(const LibraryActivity&) = delete;

    [[nodiscard]] static std::uint64_t Allocations();
    [[nodiscard]] static std::uint64_t FileReads();

private:
    ImportPatch patches_[10];
};

} // namespace standin
