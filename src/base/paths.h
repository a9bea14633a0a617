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

/// The UTF-16 units of the path that Windows would be given. Nothing where `PathFromUtf8` gives
/// nothing.
std::optional<std::size_t> WidePathLength(std::string_view text);

/// The most UTF-16 units that Windows takes in a path, with long paths allowed: it opens no longer
/// one.
constexpr std::size_t kLongestWidePath = 32767;

/// What `LexicallyNormal` writes between steps: Windows' backslash, or the native "/" where the
/// portable code runs natively.
constexpr char kPathSeparator = static_cast<char>(std::filesystem::path::preferred_separator);

/// The path as Windows reads it, with "." steps dropped, each ".." folded into the folder before
/// it and separators single and `kPathSeparator`: what `std::filesystem::path::lexically_normal`
/// makes of it on Windows, but in time linear in its length where that takes time quadratic in the
/// number of folders. Unlike that, it keeps a server's share (\\server\share) as the path's
/// root, which ".." never leaves.
std::string LexicallyNormal(std::string_view path);

/// `path` in `folder`: a path that names its drive or server and its root stands for itself, a
/// rooted one keeps only the folder's drive or share, and any other is appended, as
/// `std::filesystem::path` joins them on Windows. Unlike that, it reads a server's share as the
/// root that it is.
std::string JoinPaths(std::string_view folder, std::string_view path);

/// Whether the path names a drive or a server, or begins with a separator: whether it does not go
/// on from any folder that it is joined to.
bool HasPathRoot(std::string_view path);

/// Whether the path names its drive and its root, or a server's share: whether it stands for
/// itself, whatever folder it is joined to.
bool IsAbsolutePath(std::string_view path);

/// The length of the drive or server's share and the separator after it that begin the path:
/// "C:\\" or "\\\\server\\share\\" for a path in one of them, 0 for a relative path.
std::size_t PathRootLength(std::string_view path);

/// What follows the last separator.
std::string_view FileName(std::string_view path);

/// What precedes the last separator, or the root where that separator ends it: "C:\\" for
/// "C:\\song.als". The drive or share alone, or empty, without a separator.
std::string_view ParentPath(std::string_view path);

/// The file that Windows opens by that path from the working folder, as it names it: absolute,
/// normal as `LexicallyNormal` makes it, without the dots and blanks that Windows drops from the
/// ends of names, and with no separator after a last "." or "..". A path relative to a drive other
/// than the working folder's starts at that drive's root. A path that begins "\\\\?\\" is left as
/// Windows leaves it. Letter case stays as written.
std::string FullPathName(std::string_view path, std::string_view workingFolder);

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
