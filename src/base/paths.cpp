#include "base/paths.h"

#include "base/text.h"
#include "base/unicode.h"

#include <cstring>

namespace orvik {
namespace {

constexpr std::string_view kSeparators = "\\/";

} // namespace

std::optional<std::filesystem::path> PathFromUtf8(std::string_view text)
{
    const std::optional<std::u16string> wide = DecodeUtf8(text);
    if (!wide || text.find('\0') != std::string_view::npos)
        return std::nullopt;
#ifdef _WIN32
    return std::wstring{wide->begin(), wide->end()};
#else
    return BackslashesToSlashes(text);
#endif
}

std::string PathToUtf8(const std::filesystem::path& path)
{
#ifdef _WIN32
    return EncodeUtf8(std::u16string{path.native().begin(), path.native().end()});
#else
    return path.native();
#endif
}

std::string_view FileName(std::string_view path)
{
    const std::size_t separator = path.find_last_of(kSeparators);
    return separator == std::string_view::npos ? path : path.substr(separator + 1);
}

std::string_view ParentPath(std::string_view path)
{
    const std::size_t separator = path.find_last_of(kSeparators);
    return path.substr(0, separator == std::string_view::npos ? 0 : separator);
}

std::string_view GetFileExtension(std::string_view path, bool includeDot)
{
    const std::string_view name = FileName(path);
    const std::size_t dot = name.rfind('.');
    if (dot == std::string_view::npos)
        return name.substr(name.size());
    return name.substr(includeDot ? dot : dot + 1);
}

bool PathHasExtension(std::string_view path, std::string_view extension)
{
    return StartsWithIgnoringCase(GetFileExtension(path), extension);
}

std::string BackslashesToSlashes(std::string_view path)
{
    return ReplaceAll(path, "\\", "/");
}

std::string ToBackslashPath(std::string_view path)
{
    return ReplaceAll(path, "/", "\\");
}

char* CutAtLastBackslash(std::string_view path, std::span<char> destination)
{
    const std::size_t backslash = path.rfind('\\');
    CopyToBuffer(path.substr(0, backslash), destination);
    if (backslash == std::string_view::npos || destination.empty())
        return nullptr;
    return destination.data() + std::strlen(destination.data());
}

} // namespace orvik
