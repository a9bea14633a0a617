#pragma once

namespace orvik {

/// Shows the volume envelope of every send that leaves a selected track, each in its own lane.
/// A send that has no such envelope gets none.
void ShowSendVolumeEnvelopes();

} // namespace orvik
