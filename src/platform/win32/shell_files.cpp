/*
 * Moves, recycles and deletes files, failing early when a UTF-8 path cannot be converted.
 */
#include "platform/win32/shell_files.h"

#include "base/files.h"
#include "base/paths.h"

#include <windows.h>

#include <shellapi.h>

namespace orvik {

bool MoveFileReplacing(std::string_view from, std::string_view to)
{
    const auto source = PathFromUtf8(from);
    const auto target = PathFromUtf8(to);
    // Without MOVEFILE_COPY_ALLOWED, a move of a file to another volume fails instead of becoming
    // a copy.
    return source && target &&
           MoveFileExW(source->c_str(), target->c_str(), MOVEFILE_REPLACE_EXISTING);
}

int MoveFileToRecycleBin(std::string_view path)
{
    const auto file = PathFromUtf8(path);
    // The shell would expand a wildcard and could take many files for one path.
    if (!file || path.empty() || path.find_first_of("*?") != std::string_view::npos)
        return ERROR_INVALID_NAME;

    // The shell deletes for good what it is given by a relative path.
    std::error_code error;
    std::wstring list = std::filesystem::absolute(*file, error).make_preferred().native();
    if (error)
        return ERROR_INVALID_NAME;
    // The shell reads a list of paths that ends with an empty one, so it needs two zeros: this one
    // and the terminator of c_str().
    list.push_back(L'\0');

    SHFILEOPSTRUCTW operation{
        .wFunc = FO_DELETE,
        .pFrom = list.c_str(),
        .fFlags = FOF_ALLOWUNDO | FOF_NOCONFIRMATION | FOF_FILESONLY | FOF_NOERRORUI,
    };
    return SHFileOperationW(&operation);
}

bool DeleteFileOrRecycle(std::string_view path, Disposal disposal)
{
    if (!IsRegularFile(path))
        return false;
    // The shell reports success as 0, RemoveFile as true.
    return disposal == Disposal::RecycleBin ? MoveFileToRecycleBin(path) == 0 : RemoveFile(path);
}

} // namespace orvik
