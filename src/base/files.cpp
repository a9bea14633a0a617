/*
 * Wraps file access so that failures come back as false, an empty value or no value. Paths are
 * converted from UTF-8 first, and the filesystem calls take error codes instead of throwing.
 * Reading opens regular files only; writing goes through a draft that replaces the target once it
 * is complete.
 */
#include "base/files.h"

#include "base/paths.h"

#include <fstream>

namespace orvik {
namespace {

namespace fs = std::filesystem;

fs::file_type TypeOf(std::string_view path)
{
    std::error_code ignored;
    const std::optional<fs::path> file = PathFromUtf8(path);
    return file ? fs::status(*file, ignored).type() : fs::file_type::not_found;
}

/// Some systems open a folder as if it were a file.
std::ifstream OpenRegularFile(std::string_view path)
{
    // The conversion can be dereferenced, because only a path that converts has a regular file's
    // type.
    return IsRegularFile(path) ? std::ifstream{*PathFromUtf8(path), std::ios::binary}
                               : std::ifstream{};
}

bool WriteAndClose(const fs::path& path, std::string_view contents)
{
    std::ofstream stream{path, std::ios::binary};
    stream.write(contents.data(), std::ssize(contents));
    // Closing flushes, so a write that fails only then still shows in the result.
    stream.close();
    return stream.good();
}

} // namespace

bool FileExists(std::string_view path)
{
    return OpenRegularFile(path).is_open();
}

bool PathExists(std::string_view path)
{
    // Rules out every path with a leading dot, "./name" and hidden names included.
    if (path.empty() || path.starts_with('.'))
        return false;
    // A lone "/" is kept, so the root can still be found.
    while (path.size() > 1 && (path.ends_with('\\') || path.ends_with('/')))
        path.remove_suffix(1);
    return fs::exists(fs::file_status{TypeOf(path)});
}

bool IsRegularFile(std::string_view path)
{
    return TypeOf(path) == fs::file_type::regular;
}

bool IsFolder(std::string_view path)
{
    return TypeOf(path) == fs::file_type::directory;
}

bool MakeFolder(std::string_view path)
{
    std::error_code ignored;
    if (const std::optional<fs::path> folder = PathFromUtf8(path))
        fs::create_directories(*folder, ignored);
    // Asks for the folder itself, since create_directories also reports false when it already
    // exists.
    return IsFolder(path);
}

bool RemoveFile(std::string_view path)
{
    std::error_code error;
    if (const std::optional<fs::path> file = PathFromUtf8(path))
        fs::remove(*file, error);
    // A file that was already absent is no error, so the result is true.
    return !error;
}

std::optional<std::string> ReadWholeFile(std::string_view path)
{
    std::ifstream stream = OpenRegularFile(path);
    const std::streamoff size = stream.seekg(0, std::ios::end).tellg();
    // A stream that did not open gives -1 here; an empty file gives 0 and ends as an empty string.
    if (size < 0)
        return std::nullopt;
    std::string contents(static_cast<std::size_t>(size), '\0');
    if (!stream.seekg(0).read(contents.data(), size))
        return std::nullopt;
    return contents;
}

std::string ReadFirstLine(std::string_view path)
{
    std::string line;
    std::getline(OpenRegularFile(path), line);
    return line;
}

bool WriteWholeFile(std::string_view path, std::string_view contents)
{
    const std::optional<fs::path> target = PathFromUtf8(path);
    if (!target || path.empty())
        return false;
    // Beside the target, so the rename stays within one folder. If writing fails, the target keeps
    // its old contents.
    const fs::path draft = fs::path{* target} += ".orvik-new";

    std::error_code error;
    if (WriteAndClose(draft, contents)) {
        fs::rename(draft, *target, error);
        if (!error)
            return true;
    }
    fs::remove(draft, error);
    return false;
}

std::optional<FileStamp> GetFileStamp(std::string_view path)
{
    const std::optional<fs::path> file = PathFromUtf8(path);
    return file ? GetFileStampAt(*file) : std::nullopt;
}

std::optional<FileStamp> GetFileStampAt(const fs::path& file)
{
    std::error_code timeError;
    std::error_code sizeError;
    const FileStamp stamp{fs::last_write_time(file, timeError), fs::file_size(file, sizeError)};
    // Both values must be had; a file that is gone gives no stamp.
    if (timeError || sizeError)
        return std::nullopt;
    return stamp;
}

} // namespace orvik
