#include "live_import/group_nesting.h"

#include "base/trace.h"
#include "platform/reaper/functions.h"

#include <functional>
#include <map>
#include <span>

namespace orvik::live {
namespace {

/// A group stands before its members, which also rules out circles.
const LiveTrackRef* FindGroupOf(const ImportState& state, const LiveTrackRef& member)
{
    const LiveTrackRef* group = state.FindTrack(member.groupId);
    if (group && group->track && group->kind == TrackKind::Group &&
        group->hostIndex < member.hostIndex)
        return group;
    Trace(stderr, "Warning: Parent with Live ID {} not found for child {}", member.groupId,
          member.liveId);
    return nullptr;
}

void MoveIntoFolder(std::span<MediaTrack* const> members, int folderIndex)
{
    constexpr int kAsChildrenOfTrackAbove = 1;
    reaper::SetOnlyTrackSelected(members.front());
    for (MediaTrack* member : members.subspan(1))
        reaper::SetTrackSelected(member, true);
    reaper::ReorderSelectedTracks(folderIndex + 1, kAsChildrenOfTrackAbove);
}

} // namespace

void NestGroupTracks(const ImportState& state)
{
    // From the last group up, so that no move shifts a group whose turn is yet to come.
    std::map<int, std::vector<MediaTrack*>, std::greater<>> membersByGroup;
    for (const LiveTrackRef& member : state.tracks) {
        if (!member.track || member.groupId == kNoGroup)
            continue;
        if (const LiveTrackRef* group = FindGroupOf(state, member))
            membersByGroup[group->hostIndex].push_back(member.track);
    }
    for (const auto& [groupIndex, members] : membersByGroup)
        MoveIntoFolder(members, groupIndex);
}

} // namespace orvik::live
