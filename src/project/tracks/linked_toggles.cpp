/*
 * Keeps related editing options of the host in step when one of them is about to change. The
 * incoming command selects a helper, which sets the partner options and, for the overlap options,
 * the lane modes of the tracks. The helpers run before the host does, so they read the old state
 * of a toggle and leave its own change to the host.
 */
#include "project/tracks/linked_toggles.h"

#include "project/tracks/lane_mode.h"

namespace orvik {
namespace {

constexpr HostCommand kPointsFollowItems = HostCommand::ToggleEnvelopePointsMoveWithItems;
constexpr HostCommand kPointsFollowAreas = HostCommand::ToggleRazorAffectsAllEnvelopes;
constexpr HostCommand kStackOverlaps = HostCommand::ToggleOffsetOverlappingItems;
constexpr HostCommand kTrimBehindAreas = HostCommand::ToggleTrimBehindRazorAreas;
constexpr HostCommand kTrimBehindItems = HostCommand::ToggleTrimBehindItems;

/// Both are about to be what `incoming` is not yet.
void FollowToggle(HostCommand incoming, HostCommand partner)
{
    // An incoming option that is off now is about to be on, so the partner is switched on.
    SwitchCommand(partner, !IsCommandOn(incoming));
}

void FollowStackToggle()
{
    const bool wasOn = IsCommandOn(kStackOverlaps);
    SwitchCommand(kTrimBehindAreas, wasOn);
    SwitchCommand(kTrimBehindItems, wasOn);
    SetFreeModeAllTracks(/*off=*/wasOn);
}

void FollowTrimToggle(HostCommand incoming, HostCommand otherTrim)
{
    const bool wasOn = IsCommandOn(incoming);
    // Stacking takes the old state of the trim option, the opposite of its coming one, while the
    // other trim option takes the new. If trimming was on, stacking goes on and the other trim
    // goes off.
    SwitchCommand(kStackOverlaps, wasOn);
    FollowToggle(incoming, otherTrim);
    SetFreeModeAllTracks(/*off=*/wasOn);
}

void SwitchOverlapOptions(bool on)
{
    for (const HostCommand option : {kStackOverlaps, kTrimBehindAreas, kTrimBehindItems})
        SwitchCommand(option, on);
    SetFreeModeAllTracks(/*off=*/!on);
}

} // namespace

void SwitchStackingKeepingLanes(bool on)
{
    // When stacking is already as wanted, the trim options are not touched either, even if they
    // disagree with it.
    if (IsCommandOn(kStackOverlaps) == on)
        return;
    SwitchCommand(kStackOverlaps, on);
    SwitchCommand(kTrimBehindAreas, !on);
    SwitchCommand(kTrimBehindItems, !on);
}

void RunLinkedToggles(HostCommand incoming)
{
    // A command that is not listed changes nothing, so any command may be passed in.
    switch (incoming) {
    case kPointsFollowItems: FollowToggle(incoming, kPointsFollowAreas); break;
    case kPointsFollowAreas: FollowToggle(incoming, kPointsFollowItems); break;
    case kStackOverlaps: FollowStackToggle(); break;
    case kTrimBehindAreas: FollowTrimToggle(incoming, kTrimBehindItems); break;
    case kTrimBehindItems: FollowTrimToggle(incoming, kTrimBehindAreas); break;
    case HostCommand::EnableTrimBehindItems: SwitchOverlapOptions(false); break;
    case HostCommand::DisableTrimBehindItems: SwitchOverlapOptions(true); break;
    default: break;
    }
}

} // namespace orvik
