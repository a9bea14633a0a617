#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// Paths are UTF-8 texts in which both "\" and "/" separate. A view points into the argument.

namespace orvik {

/// The only way to make a `std::filesystem::path`: one made from a `std::string` would take it
/// for ANSI text. Nothing when the text is not UTF-8 or holds a zero byte.
std::optional<std::filesystem::path> PathFromUtf8(std::string_view text);

std::string PathToUtf8(const std::filesystem::path& path);

/// What follows the last separator.
std::string_view FileName(std::string_view path);

/// What precedes the last separator; empty without one.
std::string_view ParentPath(std::string_view path);

/// Empty when the file name has none. A dot in a folder's name does not count.
std::string_view GetFileExtension(std::string_view path, bool includeDot = false);

/// True when the extension begins with `extension` (no dot, any case): "rpp" takes "RPP-bak".
bool PathHasExtension(std::string_view path, std::string_view extension);

std::string BackslashesToSlashes(std::string_view path);
/// Still UTF-8: Windows' code pages are for its ANSI calls, which take no path of ours.
std::string ToBackslashPath(std::string_view path);

/// Copies the path up to its last backslash and returns where the copy ends. Without a backslash
/// it copies all and returns null.
char* CutAtLastBackslash(std::string_view path, std::span<char> destination);

} // namespace orvik
