/*
 * Switches a set of host options on when a recording begins and switches them back after a stop
 * that goes through a handler here. OnRecordingStarted stores the identities of the items present
 * and the length limit in force, and UndoRecordOptions later reads that limit. The handlers lower
 * the interception flag around the host's own command, so that the command hook does not send it
 * back to them. They undo the options after the host has stopped, not before.
 */
#include "project/tracks/record_options.h"

#include "base/scope.h"
#include "base/text.h"
#include "core/actions.h"
#include "core/host/config_variables.h"
#include "core/settings.h"
#include "platform/reaper/commands.h"
#include "platform/reaper/properties.h"
#include "platform/reaper/ranges.h"
#include "platform/reaper/routing.h"
#include "project/envelopes/one_visible_envelope.h"
#include "project/geometry/intervals.h"
#include "project/items/all_items.h"

#include <algorithm>

namespace orvik {
namespace {

// The host's commands that the options are made of, known here by their numbers.
constexpr int kRecordStartOption = 40881;
constexpr int kRecordingOn = 41745;
constexpr int kRecordingOff = 41746;
constexpr int kMonitoringOn = 40340;
constexpr int kMonitoringOff = 40879;
constexpr int kKeptOnOption = 43152;
constexpr int kRecordsInPlace = 2;
/// What a stop asked for while stopped does instead.
constexpr int kGoToStart = 40042;

/// What the length limit was before recording switched it off.
std::optional<int> g_LengthLimitBeforeRecording;

void Run(int command)
{
    reaper::Main_OnCommand(command, 0);
}

/// The hook lets the host's own command pass while this lives.
struct PassTransport : ScopedValue<bool> {
    PassTransport() : ScopedValue<bool>{g_TransportInterception, false} {}
};

// The option behind kKeptOnOption is not among those switched back, so it stays on after the
// recording. Without a stored limit the fallback is 1, which leaves the limit on. With
// g_AutoLength off and a stored 0, the limit ends at 0 again.
void UndoRecordOptions()
{
    Run(kRecordingOff);
    SetGuideTrackMute(true);
    // A user who keeps the limit off gets it back off; the automatic length switches it on.
    SetConfigInt("projmaxlenuse", g_AutoLength ? 1 : g_LengthLimitBeforeRecording.value_or(1));
    Run(kMonitoringOff);
    if (g_AutoMuteMasterHardware)
        SetMasterHardwareOutputMute(g_AutoMuteMasterHardwareIndex, false);
}

} // namespace

void OnRecordingStarted()
{
    // emplace replaces the set of an earlier recording with an empty one, so identities from two
    // recordings do not mix.
    std::set<reaper::Guid>& before = g_ItemsAtRecordStart.Get(nullptr).emplace();
    for (MediaItem* item : CollectAllItems()) {
        if (const std::optional<reaper::Guid> guid = GetGuid(item))
            before.insert(*guid);
    }
    if (GetActionToggleState(kTrackEnvelopesToggleId) != ToggleState::None)
        Run(kRecordStartOption);
    // Must come before the write of 0 below, or that 0 would be stored as the user's own choice.
    g_LengthLimitBeforeRecording = FindConfigInt("projmaxlenuse");
    SetConfigInt("projmaxlenuse", 0);
    Run(kRecordingOn);
    Run(kMonitoringOn);
    SetGuideTrackMute(false);
    if (g_AutoMuteMasterHardware)
        SetMasterHardwareOutputMute(g_AutoMuteMasterHardwareIndex, true);
    // The command is a toggle, so it runs only when the option reports off. Run while on, it would
    // switch the option off.
    if (reaper::GetToggleCommandState(kKeptOnOption) == 0)
        Run(kKeptOnOption);
}

void HandlePlayCommand()
{
    const PassTransport pass;
    RunCommand(HostCommand::Play);
}

void HandleStopCommand()
{
    if (!IsCommandOn(HostCommand::Play)) {
        Run(kGoToStart);
        return;
    }
    // Asked before the stop, because afterwards the host no longer reports a recording.
    const bool wasRecording = IsCommandOn(HostCommand::Record);
    {
        // The inner block restores the interception before the options are undone.
        const PassTransport pass;
        RunCommand(HostCommand::Stop);
    }
    if (wasRecording)
        UndoRecordOptions();
}

void HandleStopAndDeleteCommand()
{
    {
        const PassTransport pass;
        RunCommand(HostCommand::StopAndDeleteRecording);
    }
    UndoRecordOptions();
}

void StopAndUndoRecordOptions()
{
    {
        const PassTransport pass;
        RunCommand(HostCommand::Stop);
    }
    UndoRecordOptions();
}

void SetGuideTrackMute(bool mute)
{
    for (MediaTrack* track : Tracks()) {
        // The name is lowered first, so "My GUIDE take" matches too. The return leaves later
        // matching tracks as they are.
        if (Contains(ToLowerText(GetText(track, "P_NAME")), "guide")) {
            SetNumber(track, "B_MUTE", mute ? 1.0 : 0.0);
            return;
        }
    }
}

void SetMasterHardwareOutputMute(int number, bool mute)
{
    // The host counts hardware outputs from 0, so number 1 becomes index 0.
    reaper::SetTrackSendInfo_Value(reaper::GetMasterTrack(nullptr), reaper::kHardwareOutputCategory,
                                   number - 1, "B_MUTE", mute ? 1.0 : 0.0);
}

void FlipRecordTimeOption()
{
    // The host reports -1 for a command without an on/off state; nothing is run then.
    const int state = reaper::GetToggleCommandState(kKeptOnOption);
    if (state == 0 || state == 1)
        Run(kKeptOnOption);
}

void UnmuteOverlapsOfArmedTracks()
{
    for (int number = 1; number <= reaper::CountTracks(nullptr); ++number) {
        MediaTrack* track = reaper::CSurf_TrackFromID(number, false);
        if (GetInt(track, "I_RECARM") == 0 || GetInt(track, "I_RECMODE") == kRecordsInPlace)
            continue;
        const std::vector<MediaItem*> items = ToVector(ItemsOf(track));
        const auto selected = std::ranges::find_if(
            items, [](MediaItem* item) { return reaper::IsMediaItemSelected(item); });
        if (selected == items.end())
            continue;
        const auto extent = [](MediaItem* item) {
            const double start = GetNumber(item, "D_POSITION");
            return Interval{start, start + GetNumber(item, "D_LENGTH")};
        };
        Interval range = extent(*selected);
        std::vector<MediaItem*> taken;
        // Grows the range until a full pass finds nothing new. With the selected item at 10-12 and
        // others at 11-15 and 14-18, the range becomes 10-15, then 10-18, so the last item is
        // taken although it does not touch the selected one. Skipping items already taken is what
        // lets the loop end.
        for (bool widened = true; widened;) {
            widened = false;
            for (MediaItem* item : items | std::views::reverse) {
                if (item == *selected || std::ranges::find(taken, item) != taken.end() ||
                    !RangeOverlapsArea(extent(item), range))
                    continue;
                const Interval other = extent(item);
                range = {std::min(range.start, other.start), std::max(range.end, other.end)};
                taken.push_back(item);
                widened = true;
                // Starts the search again, since the wider range may reach items that this pass
                // has already rejected.
                break;
            }
        }
        // The selected item is not in this list, so its own mute stays as it was.
        for (MediaItem* item : taken) {
            SetNumber(item, "B_MUTE", 0.0);
            reaper::UpdateItemInProject(item);
        }
    }
}

} // namespace orvik
