#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Versions are written as in a resource script: "2,5,1,0", perhaps with a backslash and a 0 behind.

namespace orvik {

/// The quoted text that follows ORVIK_VERSION_STR. It is a view into `versionFile`.
std::optional<std::string_view> FindPublishedVersion(std::string_view versionFile);

/// What is no number counts as 0.
std::vector<int> ParseVersionNumbers(std::string_view version);

/// As in "2.5.1.0".
std::string VersionDisplayText(std::string_view version);

/// Missing numbers count as 0.
bool IsVersionNewer(std::span<const int> a, std::span<const int> b);

} // namespace orvik
