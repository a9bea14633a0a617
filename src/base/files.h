#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Whole files, by UTF-8 path. A path that is not valid text is a file that does not exist.

namespace orvik {

/// True for a file that can be opened for reading.
bool FileExists(std::string_view path);

/// True for a file or a folder, with or without separators at the end. A path that begins with a
/// dot is refused: it would depend on the host's working folder.
bool PathExists(std::string_view path);

bool IsRegularFile(std::string_view path);
bool IsFolder(std::string_view path);

/// Makes the missing parents too. True when the folder is there afterwards.
bool MakeFolder(std::string_view path);

/// Deletes for good. True when the file is not there afterwards.
bool RemoveFile(std::string_view path);

std::optional<std::string> ReadWholeFile(std::string_view path);

/// Up to the first line feed; a carriage return before it stays. Empty when it cannot be read.
std::string ReadFirstLine(std::string_view path);

/// Replaces the file in one step: after a failure it is as it was, or still absent.
bool WriteWholeFile(std::string_view path, std::string_view contents);

/// Differs once a file has been written to.
struct FileStamp {
    std::filesystem::file_time_type written;
    std::uintmax_t bytes = 0;

    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

std::optional<FileStamp> GetFileStamp(std::string_view path);
std::optional<FileStamp> GetFileStampAt(const std::filesystem::path& file);

} // namespace orvik
