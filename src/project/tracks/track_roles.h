#pragma once

#include "platform/reaper/types.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Rules that give tracks a colour, an icon or layouts by their names or properties. Each rule
// claims what it has a value for on the tracks that it matches, unless an earlier rule claimed it.

namespace orvik {

/// Special colours of a rule. A colour of 0 or more is red in bits 16-23, green 8-15, blue 0-7.
enum RuleColour : int {
    kNextPaletteColour = -1,
    kBlackAfterwards = -2,
    kRandomColour = -3,
    kNoColour = -4,
    kParentColour = -5,
    kLeaveColour = -6,
};

struct TrackRoleRule {
    /// Any value but 0 switches the rule off.
    int disabled = 0;
    /// A match token such as "(folder)", or else a text that the name holds, in any case.
    std::string pattern;
    int colour = kLeaveColour;
    /// Relative to the host's folder of track icons.
    std::string icon;
    /// For the track panel and the mixer. "(hide)" hides the track there.
    std::array<std::string, 2> layouts;
};

/// In the order in which they claim. Nothing changes them once loaded.
extern const std::vector<TrackRoleRule> g_TrackRoleRules;

/// Native colours (blue in bits 16-23, red in 0-7), for rules that take the next one.
inline std::array<std::uint32_t, 16> g_TrackRolePalette{
    0xC0E91F, 0x27A3FD, 0xEC2EA0, 0x9E51E3, 0xE26A86, 0xE26AD6, 0xA492FD, 0x00C13B,
    0x2597CA, 0xC475B4, 0x497097, 0x016AF4, 0x32EEFD, 0xD237FD, 0xADBD00, 0xE0BB07,
};

bool IsTrackRolePaletteEmpty();

/// Of the three colour bytes, each moved from the first colour towards the second by `t`.
std::uint32_t BlendColours(std::uint32_t first, std::uint32_t second, double t);

/// The number of folders that hold the track; -1 for the master track. `folderDepth` receives the
/// track's own "I_FOLDERDEPTH", 1 for the master.
int GetTrackNestingLevel(MediaTrack* track, int* folderDepth = nullptr);

/// What follows the resource folder and `subfolder` in `path`, or the whole path when it does not
/// lie there.
std::string_view PathBelowResourceSubfolder(std::string_view path, std::string_view subfolder);

} // namespace orvik
