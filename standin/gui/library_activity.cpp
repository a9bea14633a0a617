/*
 * Diverts a library's imported allocation and file functions to counting versions that add one to
 * a total and pass the call on unchanged. The two totals belong to the process, not to a
 * `LibraryActivity`, and are not set back, so a caller compares readings from before and after the
 * work it measures.
 */
#include "gui/library_activity.h"

#include <cstdio>
#include <cstdlib>

#include <io.h>

namespace standin {
namespace {

std::uint64_t g_Allocations = 0;
std::uint64_t g_FileReads = 0;

// The library's runtime allocates with these, operator new included.

void* CountedMalloc(std::size_t size)
{
    // Counts requests, not blocks in use: a failed one counts, and nothing is subtracted on
    // release.
    ++g_Allocations;
    return std::malloc(size);
}

void* CountedCalloc(std::size_t count, std::size_t size)
{
    ++g_Allocations;
    return std::calloc(count, size);
}

void* CountedRealloc(void* block, std::size_t size)
{
    // Counts even when the block is resized in place.
    ++g_Allocations;
    return std::realloc(block, size);
}

// Opening a file counts as reading it: a library opens a file to read it, or to write it.

HANDLE WINAPI CountedCreateFile(LPCWSTR name, DWORD access, DWORD sharing,
                                LPSECURITY_ATTRIBUTES security, DWORD disposition, DWORD flags,
                                HANDLE model)
{
    ++g_FileReads;
    return CreateFileW(name, access, sharing, security, disposition, flags, model);
}

FILE* CountedWideOpen(const wchar_t* name, const wchar_t* mode)
{
    ++g_FileReads;
    return _wfopen(name, mode);
}

FILE* CountedOpen(const char* name, const char* mode)
{
    ++g_FileReads;
    return std::fopen(name, mode);
}

int CountedWideDescriptor(const wchar_t* name, int flags, int permissions)
{
    ++g_FileReads;
    // `_wopen` is variadic. Its third argument has a meaning only when a file may be created, and
    // is otherwise passed on unused.
    return _wopen(name, flags, permissions);
}

std::size_t CountedRead(void* buffer, std::size_t size, std::size_t count, FILE* file)
{
    // Counts calls, not bytes: one `fopen` followed by two `fread` calls adds 3.
    ++g_FileReads;
    return std::fread(buffer, size, count, file);
}

int CountedDescriptorRead(int descriptor, void* buffer, unsigned int size)
{
    ++g_FileReads;
    return _read(descriptor, buffer, size);
}

HCURSOR WINAPI CountedCursorFile(LPCWSTR name)
{
    ++g_FileReads;
    return LoadCursorFromFileW(name);
}

} // namespace

// The diversion covers the library's own calls alone, so a file that the runtime opens on behalf
// of `fopen` is not counted a second time through `CreateFileW`.
LibraryActivity::LibraryActivity(HMODULE library)
    : patches_{{library, "malloc", CountedMalloc},
               {library, "calloc", CountedCalloc},
               {library, "realloc", CountedRealloc},
               {library, "CreateFileW", CountedCreateFile},
               {library, "_wfopen", CountedWideOpen},
               {library, "fopen", CountedOpen},
               {library, "_wopen", CountedWideDescriptor},
               {library, "fread", CountedRead},
               {library, "_read", CountedDescriptorRead},
               {library, "LoadCursorFromFileW", CountedCursorFile}}
{}

std::uint64_t LibraryActivity::Allocations()
{
    return g_Allocations;
}

std::uint64_t LibraryActivity::FileReads()
{
    return g_FileReads;
}

} // namespace standin
