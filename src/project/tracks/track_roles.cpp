/*
 * Holds the built-in styling rules and the helpers for colours, folder nesting and icon paths that
 * go with them.
 */
#include "project/tracks/track_roles.h"

#include "base/text.h"
#include "platform/reaper/functions.h"
#include "platform/reaper/properties.h"

#include <algorithm>
#include <cmath>

namespace orvik {

// Order decides: a track named "Bass vocal" gets the colour of "VOCAL", which stands before
// "BASS". These rules set a colour and leave icon and layouts unclaimed.
const std::vector<TrackRoleRule> g_TrackRoleRules{
    {.pattern = "VOCAL", .colour = 0x0285FD65}, {.pattern = "CHORUS", .colour = 0x0285FD65},
    {.pattern = "VERSE", .colour = 0x0285FD65}, {.pattern = "RAP", .colour = kNoColour},
    {.pattern = "BASS", .colour = 0x02FD3434},  {.pattern = "GUITAR", .colour = 0x02F2C280},
    {.pattern = "DRUMS", .colour = 0x02A4BC00}, {.pattern = "(any)", .colour = kNextPaletteColour},
    {.pattern = "Return", .colour = kNoColour},
};

bool IsTrackRolePaletteEmpty()
{
    // A slot of 0 counts as unused.
    return std::ranges::all_of(g_TrackRolePalette,
                               [](std::uint32_t colour) { return colour == 0; });
}

std::uint32_t BlendColours(std::uint32_t first, std::uint32_t second, double t)
{
    std::uint32_t blend = 0;
    for (const int shift : {0, 8, 16}) {
        const double from = (first >> shift) & 0xFF;
        const double to = (second >> shift) & 0xFF;
        // From 200 to 100 with t at 0.25 this gives 175. Keep t between 0 and 1, since the mask
        // below wraps a value outside 0 to 255 instead of clamping it. Bits 24-31 of both colours
        // are dropped.
        const auto channel =
            static_cast<std::uint32_t>(static_cast<int>(std::trunc((to - from) * t + from)));
        blend |= (channel & 0xFF) << shift;
    }
    return blend;
}

int GetTrackNestingLevel(MediaTrack* track, int* folderDepth)
{
    if (track == reaper::GetMasterTrack(nullptr)) {
        if (folderDepth)
            *folderDepth = 1;
        return -1;
    }
    int level = 0;
    for (int number = 1; number <= reaper::CountTracks(nullptr); ++number) {
        MediaTrack* other = reaper::CSurf_TrackFromID(number, false);
        const int depth = GetInt(other, "I_FOLDERDEPTH");
        if (other == track) {
            if (folderDepth)
                *folderDepth = depth;
            return level;
        }
        // A depth of 1 opens a folder and a negative one closes that many. Depths 1, 1, -2, 0 give
        // the levels 0, 1, 2, 0, because a track's own depth counts only for those after it.
        level += depth;
    }
    return level;
}

std::string_view PathBelowResourceSubfolder(std::string_view path, std::string_view subfolder)
{
    static const std::string resources{TextOrEmpty(reaper::GetResourcePath())};
    const auto isSeparator = [](char c) { return c == '\\' || c == '/'; };
    // Counts both separators. For "C:\R" and "Data\track_icons" it is 4 + 1 + 16 + 1 = 22, so
    // "C:\R\Data\track_icons\drum.png" yields "drum.png".
    const std::size_t prefix = resources.size() + 1 + subfolder.size() + 1;
    // The length is tested first, because the later tests index into the path up to the prefix.
    if (path.empty() || subfolder.empty() || path.size() <= prefix ||
        !StartsWithIgnoringCase(path, resources) || !isSeparator(path[resources.size()]) ||
        !EqualsIgnoringCase(path.substr(resources.size() + 1, subfolder.size()), subfolder) ||
        !isSeparator(path[prefix - 1]))
        return path;
    return path.substr(prefix);
}

} // namespace orvik
