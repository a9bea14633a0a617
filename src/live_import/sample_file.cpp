/*
 * Finds the audio file behind a "FileRef" element. The path is read as text or from a hex dump,
 * depending on the set's version, then searched for, and when that fails the reference's path
 * relative to the set is tried. A clip whose reference yields no path at all gets the fallback
 * file. Results, misses included, are kept in the import's state, so clips that share a sample
 * share one search.
 */
#include "live_import/sample_file.h"

#include "base/paths.h"
#include "base/unicode.h"
#include "live_import/hex_dump.h"
#include "live_import/sample_path.h"
#include "live_import/xml_readers.h"

namespace orvik::live {
namespace {

// Sets below this major version hold the path as hex data and the relative path as separate
// elements.
constexpr int kFirstVersionWithTextPaths = 11;

/// Longer texts make no path that Windows opens. A text that is not UTF-8 is kept, so that the log
/// can name it.
std::string_view PathOrEmpty(std::string_view text)
{
    const std::optional<std::size_t> units = Utf16Length(text);
    return !units || *units <= kLongestWidePath ? text : std::string_view{};
}

/// A path that is no text names no file: the host is not given it, and the log shows it with each
/// broken sequence's bytes as U+FFFD.
std::string Logged(ImportState& state, std::string path, std::string_view found)
{
    if (Utf16Length(path)) {
        state.Log("\n  Found audio file path ({}): {}", found, path);
        return path;
    }
    state.Log("\n  Found audio file path ({}): {}", found, ToOneLineOfText(path));
    return {};
}

std::string ReadTextPath(ImportState& state, pugi::xml_node fileRef, std::string_view ownerName)
{
    std::string path{PathOrEmpty(GetChildAttributeString(fileRef, "Path"))};
    if (path.empty()) {
        state.Log("\nWARN: Live 11+ mode, but <FileRef><Path> not found for clip: {}", ownerName);
        return path;
    }
    return Logged(state, std::move(path), "Live 11+ method - FileRef Path");
}

std::string ReadHexPath(ImportState& state, pugi::xml_node fileRef, std::string_view ownerName)
{
    // The pieces are joined before they are decoded, since a dump may be spread over several nodes
    // and a byte's two digits could fall into different ones.
    std::string hex;
    for (const pugi::xml_node piece : fileRef.child("Data").children())
        hex += StripWhitespace(piece.value());

    // A dump that is not valid hex counts as an empty one and ends in the warning below.
    const std::string decoded = DecodeSamplePath(HexToBytes(hex).value_or(""));
    // PathOrEmpty returns a view into `decoded`, so the path is copied out of it.
    std::string path{PathOrEmpty(decoded)};
    if (path.empty()) {
        state.Log("\nWARN: Live 10 mode, but <Data> tag for audio path not found or empty in "
                  "SampleRef for clip: {}",
                  ownerName);
        return path;
    }
    return Logged(state, std::move(path), "Live 9-10 method - Hex Data");
}

ImportState::SampleSearch SearchForSample(ImportState& state, std::string path)
{
    // `path` is a copy because a successful search replaces it with the path that was found. The
    // caller keeps the original text as the key of the cached result.
    if (ResolveSamplePath(path, state.setPath, state.sampleFiles))
        return {.path = std::move(path), .isFound = true};
    // The state's set path is cut down to its folder and stays so for later searches. It keeps a
    // separator at its end because ResolveSamplePath takes the parent of what it is given:
    // "D:\Song\" still stands for "D:\Song", and "D:\Song\Samples\" for the folder "Samples".
    state.setPath = FolderOfPath(state.setPath);
    const bool isFound = ResolveSamplePath(path, state.setPath + "Samples\\", state.sampleFiles);
    return {.path = std::move(path), .isFound = isFound, .neededSecondTry = true};
}

/// The kinds of relative path that start from the set's folder. Live's other kinds start from
/// one of its libraries, whose place on this machine cannot be known.
bool IsRelativeToSet(pugi::xml_node fileRef)
{
    constexpr int kBelowSetFolder = 1;
    constexpr int kInsideProject = 3;
    const int kind = ReadInt(fileRef.child("RelativePathType"));
    return kind == kBelowSetFolder || kind == kInsideProject;
}

/// Live 9 and 10 keep each folder of the way as an element, an empty one for a step up, and the
/// file's name apart.
std::string ReadRelativeSteps(pugi::xml_node fileRef)
{
    const std::string_view name = GetChildAttributeString(fileRef, "Name");
    // Without a file name the steps would lead to a folder, so there is no path to try.
    if (name.empty())
        return {};
    std::string path;
    for (const pugi::xml_node step :
         fileRef.child("RelativePath").children("RelativePathElement")) {
        const std::string_view folder = step.attribute("Dir").as_string();
        // An empty step, then "Samples", with the name "kick.wav", gives "../Samples/kick.wav".
        path += folder.empty() ? ".." : folder;
        path += '/';
    }
    return path + std::string{name};
}

/// Where Live itself looks for a sample that is not at its absolute path.
std::optional<std::string> FindBySetRelativePath(ImportState& state, pugi::xml_node fileRef)
{
    if (!IsRelativeToSet(fileRef))
        return std::nullopt;
    const bool isInSetText = state.set.MajorVersion() >= kFirstVersionWithTextPaths;
    std::string steps = isInSetText ? std::string{} : ReadRelativeSteps(fileRef);
    std::string_view relative =
        PathOrEmpty(isInSetText ? GetChildAttributeString(fileRef, "RelativePath") : steps);
    // `steps` ends with this call, while the map entry stays. A new key's text is therefore first
    // stored in the state, and `relative` then points there. A known key needs no second copy.
    if (!isInSetText && !state.setRelativeSamples.contains(relative))
        relative = state.relativePathsInSteps.emplace_back(relative);
    // A miss is kept as an empty value and not searched for again. The key does not include the
    // set's folder, so `state.setFolder` must stay the same for as long as the entries are used.
    const auto [entry, isNew] = state.setRelativeSamples.try_emplace(relative);
    std::optional<std::string>& path = entry->second;
    if (isNew) {
        // An empty relative path joins to nothing, so its entry stays empty.
        if (const std::optional<std::string> joined =
                JoinSetRelativePath(state.setFolder, relative))
            path = state.sampleFiles.Find(*joined);
    }
    if (path)
        state.Log("\n  Found audio file by the set's relative path: {}", *path);
    return path;
}

std::string NameForWarning(std::string_view clipName, pugi::xml_node fileRef)
{
    // The clip's own name comes first, then the name in the reference, then "Unknown".
    if (!clipName.empty())
        return std::string{clipName};
    std::string fileName = ReadName(fileRef.child("Name"));
    return fileName.empty() ? "Unknown" : fileName;
}

} // namespace

std::string ReadSamplePath(ImportState& state, pugi::xml_node fileRef, std::string_view ownerName)
{
    if (!fileRef)
        return {};
    return state.set.MajorVersion() >= kFirstVersionWithTextPaths
               ? ReadTextPath(state, fileRef, ownerName)
               : ReadHexPath(state, fileRef, ownerName);
}

const ImportState::SampleSearch& LocateSample(ImportState& state, const std::string& path)
{
    // The search and its trace output happen once for a path. Whether it needed the second try is
    // kept with the result, so callers can still log their warning for each reference.
    const auto [entry, isNew] = state.sampleSearches.try_emplace(path);
    if (isNew)
        entry->second = SearchForSample(state, path);
    return entry->second;
}

std::optional<std::string> FindReferencedSample(ImportState& state, pugi::xml_node fileRef,
                                                const std::string& path,
                                                std::string_view secondTryWarning)
{
    if (!path.empty()) {
        const ImportState::SampleSearch& search = LocateSample(state, path);
        if (search.neededSecondTry && !secondTryWarning.empty())
            state.Log("\n{}", secondTryWarning);
        if (search.isFound)
            return search.path;
    }
    // Reached for an empty path as well as for a search that failed, so a reference with an
    // unusable absolute path can still be found.
    return FindBySetRelativePath(state, fileRef);
}

std::string FindClipSamplePath(ImportState& state, pugi::xml_node clip, std::string_view clipName)
{
    constexpr std::string_view kNotFound =
        "WARN: Could not determine audio file path for AudioClip Final";
    const pugi::xml_node fileRef = ChildAt(clip, "SampleRef", "FileRef");
    const std::string named = ReadSamplePath(state, fileRef, clipName);
    if (std::optional<std::string> found = FindReferencedSample(state, fileRef, named, kNotFound))
        return *std::move(found);
    // A path that was named but not found is returned as the set has it. The fallback is for clips
    // that name none.
    if (!named.empty())
        return named;

    state.Log("\nWARN: Could not determine audio file path for AudioClip: {}. Attempting to use "
              "blank.wav.",
              NameForWarning(clipName, fileRef));
    // The fallback goes through the same search and cache, and its path is returned even when no
    // such file was found.
    const ImportState::SampleSearch& fallback = LocateSample(state, kFallbackAudioFile);
    if (fallback.neededSecondTry)
        state.Log("\n{}", kNotFound);
    return fallback.path;
}

} // namespace orvik::live
