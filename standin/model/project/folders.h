#pragma once

#include "model/project/track.h"

namespace standin {

/// How many folders lie around each track.
[[nodiscard]] std::vector<int> FolderLevels(const std::vector<std::unique_ptr<Track>>& tracks);

/// Opens and closes folders so that the tracks lie at these levels. None may be more than one
/// deeper than the one before it.
void ApplyFolderLevels(const std::vector<std::unique_ptr<Track>>& tracks,
                       const std::vector<int>& levels);

} // namespace standin
