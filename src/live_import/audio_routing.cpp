/*
 * Wires up the audio inputs and checks the group outputs of the imported tracks. An input that
 * names another track is parsed into a track id and a tap point, the id is looked up in the import
 * state, and a send is created from that source to the reading track. An output to a group creates
 * nothing: the folder structure carries that audio, so it is only compared with the folders
 * already laid out. Results go to the state's log and its list of routing errors.
 */
#include "live_import/audio_routing.h"

#include "base/text.h"
#include "live_import/sends.h"
#include "platform/reaper/properties.h"

namespace orvik::live {
namespace {

bool NeedsNoSend(std::string_view input)
{
    // Without this test these targets would reach ConnectInput, which records an error for every
    // target that ParseTrackTap cannot read.
    return input.empty() || Contains(input, "AudioIn/External") || Contains(input, "AudioIn/None");
}

void ConnectInput(ImportState& state, const LiveTrackRef& ref)
{
    const std::optional<TrackTap> tap = ParseTrackTap(ref.routing.audioInput);
    if (!tap) {
        state.routingErrors.push_back(fmt::format(
            "ERR: AudIn Unconnected: RprTrk {}, LiveID {} ({}), InStr: {}", ref.hostIndex,
            ref.liveId, ShownTrackName(ref.track), ref.routing.audioInput));
        return;
    }
    const LiveTrackRef* source = state.FindTrack(tap->liveTrackId);
    const std::optional<TrackSend> send =
        source ? CreateSend(source->track, ref.track, tap->mode) : std::nullopt;
    if (!send)
        return;
    // A send exists only if the source was found, so `source` cannot be null from here on.
    state.Log("\n Trk {} {} (LID {}) aud. recv from {} {} (LID {}) Mode: {}, RprMode: {}",
              ref.hostIndex + 1, ShownTrackName(ref.track), ref.liveId, source->hostIndex + 1,
              ShownTrackName(source->track), source->liveId, tap->point,
              static_cast<int>(tap->mode));
    // Kept for recording, but silent: the source would otherwise be heard twice.
    if (!ref.routing.playsInput) {
        send->Set("B_MUTE", 1.0);
        state.log += " (muted: not monitored in Live)";
    }
}

bool IsFolderAbove(const LiveTrackRef* group, const LiveTrackRef& member)
{
    constexpr int kOpensFolder = 1;
    // Depth 1 marks a track that opens a folder, and a folder's parent stands before its members
    // in track order. `group` is tested first because the caller passes on the lookup's result,
    // which may be null.
    return group && group->track && group->hostIndex < member.hostIndex &&
           GetInt(group->track, "I_FOLDERDEPTH") == kOpensFolder;
}

void CheckGroupOutput(ImportState& state, const LiveTrackRef& ref)
{
    const std::string_view groupId = ref.routing.parentGroupId;
    const int number = ref.hostIndex + 1;
    const std::string name = ShownTrackName(ref.track);
    if (groupId == kNoGroup) {
        state.routingErrors.push_back(
            fmt::format("ERR: AudOut/GroupTrack - Track {} {} outputs to GroupTrack, but its "
                        "Parent Group LiveID not identified/stored.",
                        number, name));
    } else if (const LiveTrackRef* group = state.FindTrack(groupId); IsFolderAbove(group, ref)) {
        state.Log("\n Trk {} {} (LID {}) audio out to Parent Folder {} {} (LID {}) via Reaper "
                  "folder structure.",
                  number, name, ref.liveId, group->hostIndex + 1, ShownTrackName(group->track),
                  groupId);
    } else {
        state.routingErrors.push_back(
            fmt::format("ERR: AudOut/GroupTrack - Parent Group (LiveID {}) not found as Reaper "
                        "folder for RprTrk {} {}",
                        groupId, number, name));
    }
}

} // namespace

std::optional<TrackTap> ParseTrackTap(std::string_view target)
{
    const std::size_t prefix = target.find(kTrackInput);
    if (prefix == std::string_view::npos)
        return std::nullopt;
    const std::string_view rest = target.substr(prefix + kTrackInput.size());
    // The first suffix in the table that occurs in `rest` decides the mode. With "12/PostFxOut"
    // and the suffix "/PostFxOut", `idLength` is 2, the id "12" and the point "PostFxOut".
    for (const auto& [suffix, mode] : kTapPoints) {
        const std::size_t idLength = rest.find(suffix);
        // A suffix at the very start leaves no id to look up, so the target counts as unreadable.
        if (idLength == 0)
            return std::nullopt;
        if (idLength != std::string_view::npos)
            return TrackTap{rest.substr(0, idLength), suffix.substr(1), mode};
    }
    return std::nullopt;
}

void ApplyAudioRouting(ImportState& state)
{
    for (const LiveTrackRef& ref : state.tracks) {
        if (ref.track && !NeedsNoSend(ref.routing.audioInput))
            ConnectInput(state, ref);
        if (Contains(ref.routing.audioOutput, "AudioOut/GroupTrack"))
            CheckGroupOutput(state, ref);
    }
}

} // namespace orvik::live
