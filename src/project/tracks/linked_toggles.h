#pragma once

#include "platform/reaper/commands.h"

namespace orvik {

/// Some of the host's editing options only make sense together: envelope points follow both items
/// and razor areas or neither, and overlapping items are either trimmed or stacked in lanes.
///
/// Call this just before the host runs `incoming`. When that is one of these options, it switches
/// the others to match. Their commands pass through the command hook, which must let them by.
void RunLinkedToggles(HostCommand incoming);

} // namespace orvik
