#include "live_import/sample_path.h"

#include "base/files.h"
#include "base/paths.h"
#include "base/text.h"
#include "base/trace.h"
#include "base/unicode.h"

#include <algorithm>

namespace orvik::live {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kAnchor = "Samples";

/// "aiff" stands before "aif", which would cut it short.
constexpr std::string_view kAudioExtensions[] = {".wav", ".aiff", ".aif", ".mp3",
                                                 ".m4a", ".flac", ".ogg"};

bool BeginsWithDrive(std::string_view path)
{
    return path.size() >= 3 && ToLower(path[0]) >= 'a' && ToLower(path[0]) <= 'z' &&
           path.substr(1, 2) == ":\\";
}

/// Up to the first zero unit.
std::string DecodeUtf16Le(std::string_view bytes)
{
    std::u16string units;
    for (; bytes.size() >= 2 && (bytes[0] != 0 || bytes[1] != 0); bytes.remove_prefix(2)) {
        units += static_cast<char16_t>(static_cast<unsigned char>(bytes[0]) |
                                       static_cast<unsigned char>(bytes[1]) << 8);
    }
    return EncodeUtf8(units);
}

/// Empty for a text that is no path.
fs::path ToPath(std::string_view text)
{
    return PathFromUtf8(text).value_or(fs::path{});
}

std::string Quoted(const fs::path& path)
{
    return '"' + ReplaceAll(PathToUtf8(path), "\\", "\\\\") + '"';
}

bool AdoptIfExists(std::string& samplePath, const fs::path& candidate, FileLookups& files)
{
    std::string text = PathToUtf8(candidate);
    if (!files.Exists(text))
        return false;
    samplePath = std::move(text);
    return true;
}

} // namespace

bool FileLookups::Exists(std::string_view path)
{
    std::error_code failed;
    const std::optional<fs::path> file = PathFromUtf8(path);
    const fs::path absolute = file ? fs::absolute(*file, failed) : fs::path{};
    if (!file || failed)
        return FileExists(path);
    const auto [entry, isNew] = m_known.try_emplace(PathToUtf8(absolute));
    if (isNew)
        entry->second = IsKnownFolder(PathToUtf8(absolute.parent_path())) && FileExists(path);
    return entry->second;
}

bool FileLookups::IsKnownFolder(const std::string& path)
{
    const auto [entry, isNew] = m_folders.try_emplace(path);
    if (isNew)
        entry->second = IsFolder(path);
    return entry->second;
}

std::string DecodeSamplePath(std::string_view bytes)
{
    std::string path = DecodeUtf16Le(bytes);
    if (BeginsWithDrive(path) || path.starts_with("\\\\"))
        return path;
    path = NormalizeSamplePath(bytes);
    std::erase(path, '\0');
    return path;
}

std::string_view NormalizeSamplePath(std::string_view path)
{
    constexpr std::size_t kNone = std::string_view::npos;
    if (BeginsWithDrive(path) && path.find_first_of("\r\n") == kNone)
        return path;

    const std::size_t start = path.find("Users/");
    for (std::size_t dot = path.find('.', start); dot != kNone; dot = path.find('.', dot + 1)) {
        for (const std::string_view extension : kAudioExtensions) {
            if (path.substr(dot).starts_with(extension))
                return path.substr(start, dot + extension.size() - start);
        }
    }
    return path;
}

std::optional<fs::path> PathFromAnchor(const fs::path& path, std::string_view name)
{
    auto component = std::find(path.begin(), path.end(), ToPath(name));
    if (component == path.end())
        return std::nullopt;
    fs::path rest;
    for (; component != path.end(); ++component)
        rest /= *component;
    return rest;
}

std::string FolderOfPath(std::string_view path)
{
    const std::string_view folder = ParentPath(path);
    return folder.empty() || folder.ends_with('\\') ? std::string{folder}
                                                    : std::string{folder} + '\\';
}

bool ResolveSamplePath(std::string& samplePath, std::string_view setPath, FileLookups& files)
{
    if (files.Exists(samplePath)) {
        Trace(stdout, "File already exists at original path: {}", samplePath);
        return true;
    }
    const fs::path folder = ToPath(setPath).parent_path();
    Trace(stdout, "Project Folder: {}", Quoted(folder));

    const fs::path sample = ToPath(samplePath);
    const std::optional<fs::path> anchored = PathFromAnchor(sample, kAnchor);
    if (!anchored)
        Trace(stderr, "Error: Could not find 'Samples' anchor in path: {}", samplePath);
    const fs::path& relative = anchored ? *anchored : sample;
    Trace(stdout, "Extracted Relative Part: {}", Quoted(relative));

    const fs::path candidate = (folder / relative).lexically_normal();
    Trace(stdout, "Attempting to resolve to: {}", Quoted(candidate));
    const bool isFound = AdoptIfExists(samplePath, candidate, files);
    if (isFound)
        Trace(stdout, "Success! File found.");
    else
        Trace(stderr, "Resolution failed. File not found at resolved path.");
    return isFound;
}

std::optional<std::string> JoinSetRelativePath(std::string_view setFolder,
                                               std::string_view relative)
{
    const std::optional<fs::path> folder = PathFromUtf8(setFolder);
    const std::optional<fs::path> steps = PathFromUtf8(relative);
    if (!folder || !steps || steps->empty() || steps->has_root_name() ||
        steps->has_root_directory())
        return std::nullopt;
    return PathToUtf8((*folder / *steps).lexically_normal());
}

std::string CleanPathString(std::string_view path)
{
    std::string clean{path};
    std::erase_if(clean, [](char c) { return c < ' ' || c > '~'; });
    clean.erase(clean.find_last_not_of("/\\") + 1);
    return clean;
}

bool ResolveSamplePathByProjectFolder(std::string& samplePath, std::string_view setPath)
{
    samplePath = ReplaceAll(CleanPathString(samplePath), "/", "\\");
    if (FileExists(samplePath)) {
        Trace(stdout, "File exists: {}", samplePath);
        return true;
    }
    const fs::path folder = ToPath(ReplaceAll(CleanPathString(setPath), "/", "\\")).parent_path();
    Trace(stdout, "File does not exist: {}", samplePath);
    Trace(stdout, "Project folder path: {}", Quoted(folder));

    const fs::path sample = ToPath(samplePath);
    const std::string folderName = PathToUtf8(folder.filename());
    fs::path relative;
    if (const std::optional<fs::path> anchored = PathFromAnchor(sample, folderName))
        relative = anchored->lexically_relative(folder.filename());
    else
        Trace(stderr, "Warning: project folder '{}' not found in '{}'", folderName, samplePath);

    const fs::path resolved = folder / relative;
    Trace(stdout, "Computed relative path: {}", Quoted(relative));
    Trace(stdout, "Resolved full path: {}", Quoted(resolved));
    FileLookups files;
    return AdoptIfExists(samplePath, resolved, files) ||
           AdoptIfExists(samplePath, folder / sample.lexically_relative(folder), files);
}

} // namespace orvik::live
