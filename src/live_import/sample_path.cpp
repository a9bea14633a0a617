/*
 * Turns what a set says about a sample into the path of a file on this machine. Stored bytes are
 * decoded to text, and a path that leads nowhere is rebuilt below the set's folder, starting from
 * a component that both places should share. Candidates are checked through FileLookups, which
 * remembers its answers about files and folders to spare the disk. Those answers are not
 * refreshed, so one such object suits a stretch of work during which the files stay put.
 */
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

/// Whether Windows could open a file by that path: no longer than it takes, and text.
bool IsOpenable(std::string_view path)
{
    // The length is counted in UTF-16 units, not bytes, and there is none for a text that is not
    // UTF-8.
    const std::optional<std::size_t> length = WidePathLength(path);
    return length && *length <= kLongestWidePath;
}

bool BeginsWithDrive(std::string_view path)
{
    return path.size() >= 3 && ToLower(path[0]) >= 'a' && ToLower(path[0]) <= 'z' &&
           path.substr(1, 2) == ":\\";
}

/// Up to the first zero unit.
std::string DecodeUtf16Le(std::string_view bytes)
{
    std::u16string units;
    // The low byte comes first: 43 00 3A 00 gives "C:". Without the casts, a byte such as E9 could
    // be sign-extended and spoil the high half. An odd byte at the end is ignored.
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

std::string QuotedText(std::string_view path)
{
    return '"' + ReplaceAll(path, "\\", "\\\\") + '"';
}

std::string Quoted(const fs::path& path)
{
    return QuotedText(PathToUtf8(path));
}

/// A folder's names are listed once so many folders in it were asked about, unless it holds more
/// names than the most listed.
constexpr int kFoldersBeforeListing = 16;
// Beyond this, ListNames gives up and the folder's children are asked about one by one.
constexpr std::size_t kMostNamesListed = 100'000;

/// Whether Windows finds a file by that name only where it is listed under it, in any case of its
/// ASCII letters: printable ASCII, no character that Windows does not take in a name, no "~",
/// which short names hold, and no dot or blank at the end, which Windows drops.
bool IsPlainName(std::string_view name)
{
    return !name.empty() && !name.ends_with('.') && !name.ends_with(' ') &&
           std::ranges::all_of(name, [](char c) {
               // Bytes of 0x80 and above fail one of the two comparisons, whether char is signed
               // or not.
               return c >= ' ' && c < '~' &&
                      std::string_view{R"(<>:"/\|?*)"}.find(c) == std::string_view::npos;
           });
}

/// As Windows resolves the path, but on the text: a path object of many folders costs a great deal
/// to make.
std::string AbsoluteNormalPath(std::string_view path)
{
    // The current folder is needed for a relative path alone. If it cannot be read, the error code
    // keeps the call from throwing and the folder is empty.
    std::error_code failed;
    return FullPathName(path, IsAbsolutePath(path) ? std::string{}
                                                   : PathToUtf8(fs::current_path(failed)));
}

bool AdoptIfExists(std::string& samplePath, std::string_view candidate, FileLookups& files)
{
    std::optional<std::string> found = files.Find(candidate);
    if (!found)
        return false;
    // The path taken over is the absolute one that Find returns, not the candidate's spelling. On
    // a miss `samplePath` is left alone.
    samplePath = *std::move(found);
    return true;
}

} // namespace

bool FileLookups::Exists(std::string_view path)
{
    return Find(path).has_value();
}

std::optional<std::string> FileLookups::Find(std::string_view path)
{
    if (path.empty() || !IsOpenable(path))
        return std::nullopt;
    std::string absolute = AbsoluteNormalPath(path);
    // Making a relative path absolute can push it past the limit, so the result is checked again.
    if (absolute != path && !IsOpenable(absolute))
        return std::nullopt;
    // The key is the absolute, normal form, so different spellings of one path share an entry.
    auto known = m_known.find(std::string_view{absolute});
    if (known == m_known.end()) {
        // The folders' answers hold why a file in a folder that is not there is missing, so such
        // a path is not kept: a set may name thousands of long ones.
        if (!IsKnownFolder(std::string_view{absolute}.substr(0, absolute.find_last_of("\\/") + 1)))
            return std::nullopt;
        // The disk is asked once for a file in a folder that exists, and either answer is kept.
        known = m_known.try_emplace(std::pmr::string{absolute}, FileExists(absolute)).first;
    }
    if (!known->second)
        return std::nullopt;
    return absolute;
}

bool FileLookups::IsKnownFolder(std::string_view folder)
{
    // The caller cuts behind the last separator, so a path without one arrives here empty. Any
    // other `folder` must end with a separator, which IsFolderIn relies on when it cuts out the
    // name.
    if (folder.empty())
        return false;
    Folder* parent = nullptr;
    std::string_view parentPath;
    // Walks down from the root one folder at a time. With a root of "C:\", the path "C:\a\b\" is
    // checked as "C:\a\" and then as "C:\a\b\". The min keeps a path that is nothing but a root
    // within bounds.
    for (std::size_t end = PathRootLength(folder);; ++end) {
        end = std::min(folder.find_first_of("\\/", end), folder.size() - 1);
        const std::string_view step = folder.substr(0, end + 1);
        auto entry = m_folders.find(step);
        if (entry == m_folders.end()) {
            const bool isThere = parent ? IsFolderIn(*parent, parentPath, step) : IsFolder(step);
            entry = m_folders.try_emplace(std::pmr::string{step}, Folder{.isThere = isThere}).first;
        }
        // The walk ends at the first folder that is missing. That answer is stored, so other paths
        // below it cost no further question to the disk.
        if (!entry->second.isThere || step.size() == folder.size())
            return entry->second.isThere;
        parent = &entry->second;
        parentPath = step;
    }
}

// No value means that nothing can be concluded about the folder, while an empty set means that it
// holds no names.
std::optional<FileLookups::Names> FileLookups::ListNames(std::string_view folder)
{
    const std::optional<fs::path> path = PathFromUtf8(folder);
    if (!path)
        return std::nullopt;
    Names names;
    std::error_code failed;
    for (fs::directory_iterator entry{*path, failed}, end; !failed && entry != end;
         entry.increment(failed)) {
        const std::string name = PathToUtf8(entry->path().filename());
        // One name outside ASCII, or one name too many, discards the whole list, and the caller
        // goes back to asking the disk.
        if (names.size() == kMostNamesListed ||
            !std::ranges::all_of(name, [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
            return std::nullopt;
        names.insert(ToLowerText(name));
    }
    // A list cut short by an error would make folders that exist look missing.
    if (failed)
        return std::nullopt;
    return names;
}

bool FileLookups::IsFolderIn(Folder& parent, std::string_view parentPath, std::string_view folder)
{
    // The first 15 children are asked about directly, and the 16th triggers the listing. The count
    // then stops at 16, so a listing that failed is not tried again.
    if (parent.foldersAsked < kFoldersBeforeListing &&
        ++parent.foldersAsked == kFoldersBeforeListing)
        parent.names = ListNames(parentPath);
    // For the parent "C:\a\" and the folder "C:\a\b\", this takes 7 - 5 - 1 = 1 character, "b",
    // without the separator.
    const std::string_view name =
        folder.substr(parentPath.size(), folder.size() - parentPath.size() - 1);
    // The list can prove that a name is absent, but not that it is a folder, since it holds files
    // too. A name that is in it still goes to the disk.
    if (parent.names && IsPlainName(name) && !parent.names->contains(ToLowerText(name)))
        return false;
    return IsFolder(folder);
}

std::string DecodeSamplePath(std::string_view bytes)
{
    std::string path = DecodeUtf16Le(bytes);
    // The UTF-16 reading is kept when it starts like a drive or network path. Otherwise the bytes
    // are searched as they are, and dropping the zeros turns 2F 00 55 00 into "/U".
    if (BeginsWithDrive(path) || path.starts_with("\\\\"))
        return path;
    path = NormalizeSamplePath(bytes);
    std::erase(path, '\0');
    return path;
}

std::string_view NormalizeSamplePath(std::string_view path)
{
    constexpr std::size_t kNone = std::string_view::npos;
    // A line break after a drive means that the text holds more than a path, so it goes through
    // the search below. The result is a view into the argument.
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
    // Whole components are compared and the first match wins: "C:\Samples\Live\Samples\a.wav"
    // gives "Samples\Live\Samples\a.wav", and a folder "MySamples" does not match.
    auto component = std::find(path.begin(), path.end(), ToPath(name));
    if (component == path.end())
        return std::nullopt;
    // A path grown a component at a time costs time quadratic in their number.
    fs::path::string_type rest = component->native();
    while (++component != path.end())
        (rest += fs::path::preferred_separator) += component->native();
    return fs::path{std::move(rest)};
}

std::string FolderOfPath(std::string_view path)
{
    // The result ends with a separator unless it is empty, so a later parent_path gives this
    // folder and not the one above. A root that already ends with one gets no second.
    const std::string_view folder = ParentPath(path);
    return folder.empty() || folder.ends_with('\\') || folder.ends_with('/')
               ? std::string{folder}
               : std::string{folder} + '\\';
}

bool ResolveSamplePath(std::string& samplePath, std::string_view setPath, FileLookups& files)
{
    if (std::optional<std::string> found = files.Find(samplePath)) {
        Trace(stdout, "File already exists at original path: {}", samplePath);
        samplePath = *std::move(found);
        return true;
    }
    // `setPath` is the set's file, or a folder with a separator at its end.
    const fs::path folder = ToPath(setPath).parent_path();
    Trace(stdout, "Project Folder: {}", Quoted(folder));

    const fs::path sample = ToPath(samplePath);
    const std::optional<fs::path> anchored = PathFromAnchor(sample, kAnchor);
    if (!anchored)
        Trace(stderr, "Error: Could not find 'Samples' anchor in path: {}", samplePath);
    // With the set in "D:\Song", the sample "C:\Old\Samples\Drums\a.wav" becomes
    // "D:\Song\Samples\Drums\a.wav". Without the anchor the path is joined as it stands, which
    // serves one that is already relative.
    const fs::path& relative = anchored ? *anchored : sample;
    Trace(stdout, "Extracted Relative Part: {}", Quoted(relative));

    const std::string candidate =
        LexicallyNormal(JoinPaths(PathToUtf8(folder), PathToUtf8(relative)));
    Trace(stdout, "Attempting to resolve to: {}", QuotedText(candidate));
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
    // A path with a root of its own is not relative to the set. This works on the text alone, and
    // the caller checks whether the file exists.
    if (relative.empty() || HasPathRoot(relative) || !WidePathLength(setFolder) ||
        !WidePathLength(relative))
        return std::nullopt;
    // Steps up are folded here: "D:\Song" with "../Samples/a.wav" gives "D:\Samples\a.wav".
    return LexicallyNormal(JoinPaths(setFolder, relative));
}

std::string CleanPathString(std::string_view path)
{
    std::string clean{path};
    std::erase_if(clean, [](char c) { return c < ' ' || c > '~'; });
    // For a text of nothing but separators, npos + 1 wraps to 0 and all of it is erased.
    clean.erase(clean.find_last_not_of("/\\") + 1);
    return clean;
}

bool ResolveSamplePathByProjectFolder(std::string& samplePath, std::string_view setPath)
{
    // The caller's path is rewritten before any check, so it is changed even when the result is
    // false.
    samplePath = ReplaceAll(CleanPathString(samplePath), "/", "\\");
    if (FileExists(samplePath)) {
        Trace(stdout, "File exists: {}", samplePath);
        return true;
    }
    // The cleaning removes a separator at the end, so `setPath` has to name the set's file here:
    // "D:\Song\" would lead to "D:\".
    const fs::path folder = ToPath(ReplaceAll(CleanPathString(setPath), "/", "\\")).parent_path();
    Trace(stdout, "File does not exist: {}", samplePath);
    Trace(stdout, "Project folder path: {}", Quoted(folder));

    const fs::path sample = ToPath(samplePath);
    const std::string folderName = PathToUtf8(folder.filename());
    // The anchor is the name of the set's folder. With the set in "D:\Work\Song", the sample
    // "C:\Old\Song\Samples\a.wav" is cut to "Song\Samples\a.wav" and then to "Samples\a.wav",
    // which resolves to "D:\Work\Song\Samples\a.wav". Without a match this stays empty.
    fs::path relative;
    if (const std::optional<fs::path> anchored = PathFromAnchor(sample, folderName))
        relative = anchored->lexically_relative(folder.filename());
    else
        Trace(stderr, "Warning: project folder '{}' not found in '{}'", folderName, samplePath);

    const fs::path resolved = folder / relative;
    Trace(stdout, "Computed relative path: {}", Quoted(relative));
    Trace(stdout, "Resolved full path: {}", Quoted(resolved));
    // These lookups last for this call, so no answers are carried over from an earlier one.
    FileLookups files;
    // The second candidate, the sample's path as seen from the set's folder, is tried when the
    // first names no file.
    return AdoptIfExists(samplePath, PathToUtf8(resolved), files) ||
           AdoptIfExists(samplePath, PathToUtf8(folder / sample.lexically_relative(folder)), files);
}

} // namespace orvik::live
