#pragma once

#include "live_import/import_state.h"

namespace orvik::live {

/// Stands in for a sample that the set does not name, or that cannot be opened.
constexpr const char* kFallbackAudioFile = "Empty.wav";

/// The path that a "FileRef" element holds, in the way of the set's version. Empty when it holds
/// none that could be one. `ownerName` is for the log.
std::string ReadSamplePath(ImportState& state, pugi::xml_node fileRef, std::string_view ownerName);

/// Looks for a sample where the set says, then in the set's folder, then in its "Samples" folder.
/// The result holds the path as given when the file is in none of them, and lives with the state.
const ImportState::SampleSearch& LocateSample(ImportState& state, const std::string& path);

/// The file that an audio clip should play, whether or not it exists. Where `LocateSample` finds
/// none, it is looked for where Live looks: by the path relative to the set that Live keeps.
std::string FindClipSamplePath(ImportState& state, pugi::xml_node clip, std::string_view clipName);

} // namespace orvik::live
