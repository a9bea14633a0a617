#pragma once

#include "gui/import_patch.h"

#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

namespace standin {

/// Folders in which the extension can read but change nothing, as when they are read-only or the
/// disk is full: its calls that would create, write, move or delete a file there fail with
/// "access denied". The tests run with rights that no folder refuses, so this stands in for one.
/// Reach it as `host.Get<ReadOnlyFolders>()`, from the interface thread; the extension's calls may
/// come from any thread.
class ReadOnlyFolders {
public:
    void Add(const std::filesystem::path& folder);

    /// Whether a path that the extension passed lies in one of them. If so, `call` counts as
    /// refused.
    [[nodiscard]] bool Refuses(const char* call, const wchar_t* path);

    /// The names of the extension's calls that were refused.
    [[nodiscard]] std::vector<std::string> Refused() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::wstring> folders_;
    std::vector<std::string> refused_;
};

/// Diverts a library's file calls through `ReadOnlyFolders`, for as long as it lives.
class FileWriteGuard {
public:
    explicit FileWriteGuard(HMODULE library);
    ~FileWriteGuard();
    FileWriteGuard(const FileWriteGuard&) = delete;
    FileWriteGuard& operator=(const FileWriteGuard&) = delete;

private:
    ImportPatch patches_[7];
};

} // namespace standin
