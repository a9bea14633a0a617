#include "base/paths.h"

#include "base/text.h"
#include "base/unicode.h"

#include <algorithm>
#include <cstring>

namespace orvik {
namespace {

constexpr std::string_view kSeparators = "\\/";

/// A lambda, so that the searches below inline it.
constexpr auto IsSeparator = [](char c) { return c == '\\' || c == '/'; };

/// A drive (C:), or a server's share (\\server\share), where Windows reads one at the start of a
/// path: a share is as much part of the root as the server, and ".." never leaves it. A path of
/// a server without a share has the server alone.
std::size_t RootNameLength(std::string_view path)
{
    if (path.size() >= 2 && path[1] == ':' && !IsSeparator(path[0]))
        return 2;
    if (path.size() < 3 || !IsSeparator(path[0]) || !IsSeparator(path[1]) || IsSeparator(path[2]))
        return 0;
    const std::size_t server = std::min(path.find_first_of(kSeparators, 2), path.size());
    if (server + 1 >= path.size() || IsSeparator(path[server + 1]))
        return server;
    return std::min(path.find_first_of(kSeparators, server + 1), path.size());
}

/// Whether the root name is a server's, which always stands for a root folder: unlike after a
/// drive, nothing after it is relative to a working folder.
bool IsServerName(std::string_view rootName)
{
    return rootName.size() > 2 && IsSeparator(rootName[0]);
}

/// A path that Windows hands on as it is written, with no step folded.
bool IsVerbatimPath(std::string_view path)
{
    return path.size() >= 4 && IsSeparator(path[0]) && IsSeparator(path[1]) && path[2] == '?' &&
           IsSeparator(path[3]);
}

/// Where the first separator is, or the end: faster than `find_first_of`, which searches the set
/// of separators for each character, and a path may have thousands of short steps.
std::size_t FirstSeparator(std::string_view path)
{
    return static_cast<std::size_t>(std::find_if(path.begin(), path.end(), IsSeparator) -
                                    path.begin());
}

/// Where the first character that is no separator is, or the end.
std::size_t FirstStep(std::string_view path)
{
    return static_cast<std::size_t>(std::find_if_not(path.begin(), path.end(), IsSeparator) -
                                    path.begin());
}

/// Whether the steps need no more than the preferred separator: none is "." or "..", and no
/// separator is doubled, nor leads. One may end them. It looks at each character without a branch,
/// and only at the steps that begin with a dot, which are few.
bool HasOnlyPlainSteps(std::string_view steps)
{
    if (steps.empty())
        return true;
    const auto separatorBit = [&](std::size_t i) {
        return static_cast<unsigned>(IsSeparator(steps[i]));
    };
    unsigned misplaced = separatorBit(0);
    for (std::size_t i = 1; i < steps.size(); ++i)
        misplaced |= separatorBit(i - 1) & separatorBit(i);
    if (misplaced != 0)
        return false;
    for (std::size_t dot = steps.find('.'); dot != std::string_view::npos;
         dot = steps.find('.', dot + 1)) {
        const std::string_view step = steps.substr(dot, FirstSeparator(steps.substr(dot)));
        if ((dot == 0 || IsSeparator(steps[dot - 1])) && (step == "." || step == ".."))
            return false;
    }
    return true;
}

/// Windows drops one dot from the end of each folder's name, and every dot and blank from the end
/// of the file's name: "a.\\b.wav. " names "a\\b.wav". It writes the steps as they come, so the
/// cost is linear.
std::string TrimStepEnds(std::string_view path, std::size_t rootEnd)
{
    std::string trimmed{path.substr(0, rootEnd)};
    trimmed.reserve(path.size());
    for (std::string_view rest = path.substr(rootEnd); !rest.empty();) {
        const std::size_t end = FirstSeparator(rest);
        std::string_view step = rest.substr(0, end);
        if (end < rest.size()) {
            if (step.ends_with('.'))
                step.remove_suffix(1);
            (trimmed += step) += rest[end];
            rest.remove_prefix(end + 1);
        } else {
            trimmed += step.substr(0, step.find_last_not_of(". ") + 1);
            rest = {};
        }
    }
    return trimmed;
}

/// Whether the path's last step is "." or "..": Windows ends the folder it names without a
/// separator.
bool EndsInDotStep(std::string_view path)
{
    const std::string_view last = FileName(path);
    return (last == "." || last == "..") && last.size() < path.size();
}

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

std::optional<std::size_t> WidePathLength(std::string_view text)
{
    if (text.find('\0') != std::string_view::npos)
        return std::nullopt;
    return Utf16Length(text);
}

std::string PathToUtf8(const std::filesystem::path& path)
{
#ifdef _WIN32
    return EncodeUtf8(std::u16string{path.native().begin(), path.native().end()});
#else
    return path.native();
#endif
}

std::string LexicallyNormal(std::string_view path)
{
    if (path.empty())
        return {};
    std::string normal{path.substr(0, RootNameLength(path))};
    std::replace_if(normal.begin(), normal.end(), IsSeparator, kPathSeparator);
    std::string_view rest = path.substr(normal.size());
    const bool hasRootFolder = !rest.empty() && IsSeparator(rest[0]);
    if (hasRootFolder)
        normal += kPathSeparator;
    const std::size_t rootEnd = normal.size();
    normal.reserve(path.size());
    // Most paths are already normal but for their separators: those are rewritten in one pass,
    // without taking them apart into steps.
    if (const std::string_view steps = rest.substr(hasRootFolder ? 1 : 0);
        HasOnlyPlainSteps(steps)) {
        normal += steps;
        std::transform(normal.begin() + static_cast<std::ptrdiff_t>(rootEnd), normal.end(),
                       normal.begin() + static_cast<std::ptrdiff_t>(rootEnd),
                       [](char c) { return IsSeparator(c) ? kPathSeparator : c; });
        return normal;
    }

    // The steps are written as they come, and a ".." takes back the step before it. A separator
    // at the end is written last, as the library keeps it apart.
    std::size_t steps = 0;
    bool endsInSeparator = false;
    const auto endsInStepUp = [&] {
        return normal.ends_with("..") && (steps == 1 ? normal.size() == rootEnd + 2
                                                     : normal[normal.size() - 3] == kPathSeparator);
    };
    const auto dropLastStep = [&] {
        normal.resize(steps == 1 ? rootEnd : normal.rfind(kPathSeparator));
        --steps;
        endsInSeparator = steps > 0;
    };
    const auto addStep = [&](std::string_view step) {
        if (steps++ > 0)
            normal += kPathSeparator;
        normal += step;
        endsInSeparator = false;
    };
    for (std::size_t next = FirstStep(rest); next < rest.size();) {
        rest.remove_prefix(next);
        const std::size_t end = FirstSeparator(rest);
        const std::string_view step = rest.substr(0, end);
        if (step == ".." && steps > 0 && !endsInStepUp())
            dropLastStep();
        else if (step == ".." && (steps > 0 || !hasRootFolder))
            addStep(step);
        else if (step == ".")
            endsInSeparator = steps > 0;
        else if (step != "..")
            addStep(step);
        rest.remove_prefix(end);
        next = FirstStep(rest);
        if (next == rest.size() && !rest.empty())
            endsInSeparator = steps > 0;
    }
    if (normal.empty())
        return ".";
    if (endsInSeparator && !endsInStepUp())
        normal += kPathSeparator;
    return normal;
}

std::string JoinPaths(std::string_view folder, std::string_view path)
{
    const std::string_view drive = path.substr(0, RootNameLength(path));
    const std::string_view folderDrive = folder.substr(0, RootNameLength(folder));
    const bool isRooted = path.size() > drive.size() && IsSeparator(path[drive.size()]);
    if (!drive.empty() && (isRooted || drive != folderDrive))
        return std::string{path};
    if (isRooted)
        return std::string{folderDrive} + std::string{path};

    std::string joined{folder};
    if ((folder.size() > folderDrive.size() || IsServerName(folderDrive)) &&
        !IsSeparator(folder.back()))
        joined += kPathSeparator;
    return joined += path.substr(drive.size());
}

bool HasPathRoot(std::string_view path)
{
    return RootNameLength(path) > 0 || (!path.empty() && IsSeparator(path[0]));
}

bool IsAbsolutePath(std::string_view path)
{
    const std::size_t drive = RootNameLength(path);
    return IsServerName(path.substr(0, drive)) ||
           (drive > 0 && path.size() > drive && IsSeparator(path[drive]));
}

std::size_t PathRootLength(std::string_view path)
{
    const std::size_t drive = RootNameLength(path);
    return drive + (path.size() > drive && IsSeparator(path[drive]) ? 1 : 0);
}

std::string_view FileName(std::string_view path)
{
    const std::size_t separator = path.find_last_of(kSeparators);
    return separator == std::string_view::npos ? path : path.substr(separator + 1);
}

std::string_view ParentPath(std::string_view path)
{
    const std::size_t root = PathRootLength(path);
    const std::size_t separator = path.find_last_of(kSeparators);
    if (separator == std::string_view::npos)
        return path.substr(0, root);
    return path.substr(0, std::max(separator, root));
}

std::string FullPathName(std::string_view path, std::string_view workingFolder)
{
    if (path.empty() || IsVerbatimPath(path))
        return std::string{path};
    const std::size_t drive = RootNameLength(path);
    std::string absolute;
    if (IsAbsolutePath(path)) {
        absolute = path;
    } else if (drive == 2 && !HasPathRoot(path.substr(drive))) {
        // Relative to the drive's working folder. Windows keeps one for each drive only where a
        // program sets it, so a drive other than the process's own is taken from its root.
        const bool isWorkingDrive =
            RootNameLength(workingFolder) == 2 && ToLower(workingFolder[0]) == ToLower(path[0]);
        absolute = isWorkingDrive ? JoinPaths(workingFolder, path.substr(drive))
                                  : std::string{path.substr(0, drive)} + kPathSeparator +
                                        std::string{path.substr(drive)};
    } else {
        absolute = JoinPaths(workingFolder, path);
    }
    std::string normal = LexicallyNormal(absolute);
    const std::size_t rootEnd = PathRootLength(normal);
    if (EndsInDotStep(absolute) && normal.size() > rootEnd && IsSeparator(normal.back()))
        normal.pop_back();
    return TrimStepEnds(normal, rootEnd);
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
