#include "live_import/sample_file.h"

#include "live_import/hex_dump.h"
#include "live_import/sample_path.h"
#include "live_import/xml_readers.h"

namespace orvik::live {
namespace {

constexpr int kFirstVersionWithTextPaths = 11;

/// The most that Windows takes.
constexpr std::size_t kLongestPath = 32767;

std::string PathOrEmpty(std::string_view text)
{
    return std::string{text.size() <= kLongestPath ? text : ""};
}

std::string ReadTextPath(ImportState& state, pugi::xml_node fileRef, std::string_view ownerName)
{
    std::string path = PathOrEmpty(GetChildAttributeString(fileRef, "Path"));
    if (path.empty())
        state.Log("\nWARN: Live 11+ mode, but <FileRef><Path> not found for clip: {}", ownerName);
    else
        state.Log("\n  Found audio file path (Live 11+ method - FileRef Path): {}", path);
    return path;
}

std::string ReadHexPath(ImportState& state, pugi::xml_node fileRef, std::string_view ownerName)
{
    std::string hex;
    for (const pugi::xml_node piece : fileRef.child("Data").children())
        hex += StripWhitespace(piece.value());

    std::string path = PathOrEmpty(DecodeSamplePath(HexToBytes(hex).value_or("")));
    if (path.empty()) {
        state.Log("\nWARN: Live 10 mode, but <Data> tag for audio path not found or empty in "
                  "SampleRef for clip: {}",
                  ownerName);
    } else {
        state.Log("\n  Found audio file path (Live 9-10 method - Hex Data): {}", path);
    }
    return path;
}

ImportState::SampleSearch SearchForSample(ImportState& state, std::string path)
{
    if (ResolveSamplePath(path, state.setPath, state.sampleFiles))
        return {.path = std::move(path)};
    state.setPath = FolderOfPath(state.setPath);
    ResolveSamplePath(path, state.setPath + "Samples\\", state.sampleFiles);
    return {.path = std::move(path), .neededSecondTry = true};
}

std::string NameForWarning(std::string_view clipName, pugi::xml_node fileRef)
{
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
    const auto [entry, isNew] = state.sampleSearches.try_emplace(path);
    if (isNew)
        entry->second = SearchForSample(state, path);
    return entry->second;
}

std::string FindClipSamplePath(ImportState& state, pugi::xml_node clip, std::string_view clipName)
{
    const pugi::xml_node fileRef = ChildAt(clip, "SampleRef", "FileRef");
    std::string path = ReadSamplePath(state, fileRef, clipName);
    if (path.empty()) {
        state.Log("\nWARN: Could not determine audio file path for AudioClip: {}. Attempting to "
                  "use blank.wav.",
                  NameForWarning(clipName, fileRef));
        path = kFallbackAudioFile;
    }
    const ImportState::SampleSearch& search = LocateSample(state, path);
    if (search.neededSecondTry)
        state.Log("\nWARN: Could not determine audio file path for AudioClip Final");
    return search.path;
}

} // namespace orvik::live
