/*
 * Replaces a library's file functions with versions that first work out whether the call could
 * change something, then look its path up in the current host's folder list. A refused call fails
 * the way its own API does, through errno or the last error, and the others go on to the real
 * function. The guard publishes the list through g_Folders and withdraws it when destroyed. Paths
 * are compared as normalized prefixes, so a folder covers its whole subtree.
 */
#include "gui/read_only_folders.h"

#include "model/host.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cwctype>

#include <fcntl.h>
#include <shellapi.h>

namespace standin {
namespace {

/// Absolute, with back slashes and in lower case, so that two spellings of a path compare equal.
std::wstring Normalized(const wchar_t* path)
{
    // With no buffer the call returns the length including the terminator, and with one that fits,
    // the length without it. The second resize therefore drops the extra unit. A path that cannot
    // be resolved gives an empty string.
    std::wstring full(GetFullPathNameW(path, 0, nullptr, nullptr), L'\0');
    full.resize(GetFullPathNameW(path, static_cast<DWORD>(full.size()), full.data(), nullptr));
    for (wchar_t& unit : full)
        unit = unit == L'/' ? L'\\' : static_cast<wchar_t>(std::towlower(unit));
    return full;
}

/// Set while a guard lives, on the interface thread.
std::atomic<ReadOnlyFolders*> g_Folders;

// Without a guard, or with a null path, nothing is refused or recorded and the real function
// handles the call.
bool IsRefused(const char* call, const wchar_t* path)
{
    ReadOnlyFolders* folders = g_Folders;
    return folders && path && folders->Refuses(call, path);
}

FILE* __cdecl OpenStream(const wchar_t* path, const wchar_t* mode)
{
    // Any mode that creates or writes contains one of these: "rb" passes unchecked, "r+b" does
    // not.
    if (mode && std::wcspbrk(mode, L"wa+") && IsRefused("_wfopen", path)) {
        errno = EACCES;
        return nullptr;
    }
    return _wfopen(path, mode);
}

int __cdecl OpenDescriptor(const wchar_t* path, int flags, int permissions)
{
    // _O_RDONLY is 0, so plain reading has no bit to test for and is what remains when none of
    // these is set.
    constexpr int kWrites = _O_WRONLY | _O_RDWR | _O_CREAT | _O_TRUNC | _O_APPEND;
    if ((flags & kWrites) && IsRefused("_wopen", path)) {
        errno = EACCES;
        return -1;
    }
    return _wopen(path, flags, permissions);
}

int __cdecl MakeDirectory(const wchar_t* path)
{
    if (IsRefused("_wmkdir", path)) {
        errno = EACCES;
        return -1;
    }
    return _wmkdir(path);
}

HANDLE WINAPI CreateFileChecked(const wchar_t* path, DWORD access, DWORD sharing,
                                SECURITY_ATTRIBUTES* security, DWORD disposition, DWORD flags,
                                HANDLE templateFile)
{
    constexpr DWORD kWrites =
        GENERIC_WRITE | GENERIC_ALL | FILE_WRITE_DATA | FILE_APPEND_DATA | DELETE;
    // Read access alone is not enough to pass: CREATE_ALWAYS, for instance, would create or empty
    // the file.
    if (((access & kWrites) || disposition != OPEN_EXISTING) && IsRefused("CreateFileW", path)) {
        SetLastError(ERROR_ACCESS_DENIED);
        return INVALID_HANDLE_VALUE;
    }
    return CreateFileW(path, access, sharing, security, disposition, flags, templateFile);
}

BOOL WINAPI MoveFileChecked(const wchar_t* from, const wchar_t* to, DWORD flags)
{
    if (IsRefused("MoveFileExW", from) || IsRefused("MoveFileExW", to)) {
        SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    return MoveFileExW(from, to, flags);
}

BOOL WINAPI DeleteFileChecked(const wchar_t* path)
{
    if (IsRefused("DeleteFileW", path)) {
        SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    return DeleteFileW(path);
}

int WINAPI ShellFileOperation(SHFILEOPSTRUCTW* operation)
{
    // Only the first of a list: the extension hands over one file at a time.
    if (operation && IsRefused("SHFileOperationW", operation->pFrom))
        return ERROR_ACCESS_DENIED;
    return SHFileOperationW(operation);
}

} // namespace

void ReadOnlyFolders::Add(const std::filesystem::path& folder)
{
    std::wstring normalized = Normalized(folder.c_str());
    // The closing separator keeps c:\data from also covering c:\database.
    if (!normalized.ends_with(L'\\'))
        normalized += L'\\';
    const std::scoped_lock lock{mutex_};
    folders_.push_back(std::move(normalized));
}

bool ReadOnlyFolders::Refuses(const char* call, const wchar_t* path)
{
    // With a separator added, the folder itself matches too, not just what lies in it.
    const std::wstring normalized = Normalized(path) + L'\\';
    const std::scoped_lock lock{mutex_};
    const bool isInside = std::ranges::any_of(
        folders_, [&](const std::wstring& folder) { return normalized.starts_with(folder); });
    if (isInside)
        refused_.emplace_back(call);
    return isInside;
}

std::vector<std::string> ReadOnlyFolders::Refused() const
{
    const std::scoped_lock lock{mutex_};
    return refused_;
}

FileWriteGuard::FileWriteGuard(HMODULE library)
    : patches_{
          {library, "_wfopen", OpenStream},
          {library, "_wopen", OpenDescriptor},
          {library, "_wmkdir", MakeDirectory},
          {library, "CreateFileW", CreateFileChecked},
          {library, "MoveFileExW", MoveFileChecked},
          {library, "DeleteFileW", DeleteFileChecked},
          {library, "SHFileOperationW", ShellFileOperation},
      }
{
    g_Folders = &Host::Current().Get<ReadOnlyFolders>();
}

FileWriteGuard::~FileWriteGuard()
{
    // The patches are members and go after this body, so a call diverted in between finds null and
    // reaches the real function.
    g_Folders = nullptr;
}

} // namespace standin
