#pragma once

#include "live_import/import_state.h"

namespace orvik::live {

/// Stands in for a sample that the set does not name, or that cannot be opened.
constexpr const char* kFallbackAudioFile = "Empty.wav";

/// The path that a "FileRef" element holds, in the way of the set's version. Empty when it holds
/// none that could be one, or one that is no UTF-8 text. `ownerName` is for the log.
std::string ReadSamplePath(ImportState& state, pugi::xml_node fileRef, std::string_view ownerName);

/// Looks for a sample where the set says, then in the set's folder, then in its "Samples" folder.
/// The result holds the path as given when the file is in none of them, and lives with the state.
const ImportState::SampleSearch& LocateSample(ImportState& state, const std::string& path);

/// `LocateSample` of the path that a "FileRef" holds, logging `secondTryWarning` when that needed
/// its second try; where it finds no file, the place where Live itself looks, by the path relative
/// to the set that it keeps beside the other. Nothing when neither holds the file, or `path` is
/// empty and the reference keeps no such relative path.
std::optional<std::string> FindReferencedSample(ImportState& state, pugi::xml_node fileRef,
                                                const std::string& path,
                                                std::string_view secondTryWarning = {});

/// The file that an audio clip should play, whether or not it exists.
std::string FindClipSamplePath(ImportState& state, pugi::xml_node clip, std::string_view clipName);

} // namespace orvik::live
