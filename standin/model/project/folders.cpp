/*
 * Converts between the nesting level of each track and folderDepth, the step in level from a track
 * to the next.
 */
#include "model/project/folders.h"

#include <algorithm>

namespace standin {

std::vector<int> FolderLevels(const std::vector<std::unique_ptr<Track>>& tracks)
{
    std::vector<int> levels;
    int level = 0;
    for (const auto& track : tracks) {
        levels.push_back(level);
        // The clamp keeps the level from falling below 0: at level 1, a depth of -3 closes one
        // folder.
        level += std::clamp(track->folderDepth, -level, 1);
    }
    return levels;
}

void ApplyFolderLevels(const std::vector<std::unique_ptr<Track>>& tracks,
                       const std::vector<int>& levels)
{
    // The last track closes whatever is open: levels 0, 1, 1 give depths 1, 0, -1.
    for (std::size_t i = 0; i < tracks.size(); ++i)
        tracks[i]->folderDepth = (i + 1 < levels.size() ? levels[i + 1] : 0) - levels[i];
}

} // namespace standin
