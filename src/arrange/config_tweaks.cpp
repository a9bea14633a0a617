/*
 * Sets host preferences through named config variables and keeps one host option in step with the
 * tracks' modes. Flags are read, modified and written back, so the other bits of the same variable
 * survive.
 */
#include "arrange/config_tweaks.h"

#include "core/host/config_variables.h"
#include "core/host/theme_metrics.h"
#include "platform/reaper/commands.h"
#include "platform/reaper/properties.h"
#include "platform/reaper/ranges.h"
#include "project/tracks/track_visibility.h"

#include <algorithm>

namespace orvik {
namespace {

constexpr int kEnvelopeLaneMinHeight = -41;
constexpr int kRelativeEdgesForItems = 0x400;
constexpr int kRelativeEdgesForEnvelopes = 0x800;
constexpr int kGridOverItems = 0x2000;

/// "I_FREEMODE": 1 free positioning, 2 fixed lanes.
bool UsesFreeMode(MediaTrack* track)
{
    const int mode = GetInt(track, "I_FREEMODE");
    return (mode == 1 || mode == 2) && IsTrackShownInTcp(track);
}

// Does nothing when the variable is not found. Clearing comes last, so a bit in both masks ends up
// off: 0x2001 with set 0 and clear 0x2000 gives 0x0001.
void ChangeBits(const char* name, int set, int clear)
{
    if (const std::optional<int> value = FindConfigInt(name))
        SetConfigInt(name, (*value | set) & ~clear);
}

} // namespace

void ApplyArrangeConfigTweaks()
{
    const int lineHeight = GetThemeFontLineHeight();
    SetConfigInt("env_ol_minh", kEnvelopeLaneMinHeight);
    ChangeBits("relativeedges", kRelativeEdgesForItems | kRelativeEdgesForEnvelopes, 0);
    ChangeBits("projshowgrid", 0, kGridOverItems);
    if (const std::optional<int> labelHeight = FindConfigInt("itemlabel_minheight"))
        SetConfigInt("itemlowerhalf_minheight", *labelHeight + lineHeight);
}

bool ProjectUsesFreeMode()
{
    return std::ranges::any_of(Tracks(), UsesFreeMode);
}

void SyncFreeModeOption()
{
    // Without tracks the check below would answer false and switch the option off, so an empty
    // project keeps the present setting.
    if (reaper::CountTracks(nullptr) == 0)
        return;
    SwitchCommand(HostCommand::ToggleOffsetOverlappingItems, ProjectUsesFreeMode());
}

} // namespace orvik
