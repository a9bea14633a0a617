#pragma once

#include "platform/reaper/commands.h"

namespace orvik {

/// Some of the host's editing options only make sense together: envelope points follow both items
/// and razor areas or neither, and overlapping items are either trimmed or stacked in lanes.
///
/// Call this just before the host runs `incoming`. When that is one of these options, it switches
/// the others to match. Their commands pass through the command hook, which must let them by.
void RunLinkedToggles(HostCommand incoming);

/// Switches the stacking of overlapping items, and the trim options against it, as a user's
/// toggle would, but leaves the lanes of every track as they are. For a caller that runs the
/// commands past the command hook.
void SwitchStackingKeepingLanes(bool on);

} // namespace orvik
