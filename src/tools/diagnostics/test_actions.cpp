/*
 * Small checks to run against the host by hand: one steps a counter held in the action entry, one
 * maps a controller value to take pitch, one walks the track list.
 */
#include "tools/diagnostics/test_actions.h"

#include "core/console.h"
#include "platform/reaper/functions.h"

#include <fmt/format.h>

#include <algorithm>

namespace orvik {
namespace {

constexpr int kCycleStates = 3;
constexpr double kControllerRange = 127.0;
constexpr double kSemitoneRange = 24.0;
constexpr int kTracksToList = 11;

} // namespace

void CycleStateTestAction(action_entry& action)
{
    PrintToConsole(fmt::format("action in cycle state {}\n", action.cycleState));
    action.cycleState = (action.cycleState + 1) % kCycleStates;
}

void PitchFromValueTestAction(action_entry& action)
{
    // 127 gives 24 - 12 = 12 semitones and 64 gives about 0.09. The clamp holds values outside 0
    // to 127 at the ends.
    const double semitones =
        std::clamp(action.val * kSemitoneRange / kControllerRange - kSemitoneRange / 2,
                   -kSemitoneRange / 2, kSemitoneRange / 2);
    const int count = reaper::CountSelectedMediaItems(nullptr);
    for (int i = 0; i < count; ++i) {
        if (MediaItem_Take* take = reaper::GetActiveTake(reaper::GetSelectedMediaItem(nullptr, i)))
            reaper::SetMediaItemTakeInfo_Value(take, "D_PITCH", semitones);
    }
    reaper::UpdateArrange();
}

void TrackNameSanityTest()
{
    const int count = reaper::CountTracks(nullptr);
    for (int i = 0; i < count; ++i) {
        MediaTrack* track = reaper::GetTrack(nullptr, i);
        if (!track) {
            PrintToConsole("should not get nullptr!\n");
            return;
        }
        // Index 11 is the twelfth track, so eleven lines have been printed by then.
        if (i == kTracksToList) {
            PrintToConsole("sanity failed\n");
            return;
        }
        // A null new value makes this call read the name instead of setting it.
        const auto* name =
            static_cast<const char*>(reaper::GetSetMediaTrackInfo(track, "P_NAME", nullptr));
        PrintToConsole(fmt::format("{} {}\n", static_cast<const void*>(track), name ? name : ""));
    }
}

} // namespace orvik
