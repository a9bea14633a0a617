#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace standin {

/// An empty path, which names no file, for a text that is not UTF-8. A guess: that the host opens
/// no file for such a path, not even the one that its bytes name when each bad one is read as
/// U+FFFD.
[[nodiscard]] std::filesystem::path PathFromUtf8(std::string_view text);
[[nodiscard]] std::string Utf8FromPath(const std::filesystem::path& path);

/// The file's bytes; nothing when it is not a file that can be read.
[[nodiscard]] std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

/// Replaces the file, in a folder that must exist.
bool WriteWholeFile(const std::filesystem::path& path, std::string_view bytes);

/// A new folder under the system's temporary one, removed with all that it holds. Its name is not
/// ASCII, like that of many a user's home.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    [[nodiscard]] const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

} // namespace standin
