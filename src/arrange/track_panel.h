#pragma once

#include "platform/reaper/types.h"

#include <windows.h>

// The track panel's mouse: smooth wheel scrolling, exclusive solo and record arm, the folder
// buttons, envelopes for grabbed faders, the send list, and names typed into the rename field for
// every selected track. Interface thread only.

namespace orvik {

/// -1 idle, 0 armed by the host's rename command, 1 while the rename field has the focus.
inline int g_TrackRenameState = -1;

/// Puts the hook in front of the track panel, once, and lets solo clicks solo in place.
bool InstallTrackPanelHook();

/// Asks `ReinstallTrackPanelHook` to put the hook in front again.
inline bool g_TrackPanelReinstallPending = false;

/// Once no button or key is held.
void ReinstallTrackPanelHook();

/// Sets the clicked track's solo or record arm; without a key or button held, the other tracks
/// follow: selected ones take the same value when the clicked one is selected, the rest are off.
void ExclusiveSoloOrArm(MediaTrack* track, int current, int heldKeys, bool solo);

/// Moves the envelopes drawn over the track's items into lanes of their own.
void MoveOverlaidEnvelopesToLanes(MediaTrack* track);

/// A track's row of the track panel, on the screen.
RECT GetTrackPanelRowRect(MediaTrack* track);

/// Between a colour with red lowest and one with blue lowest.
constexpr unsigned SwapRedBlue(unsigned colour)
{
    return (colour & 0xFF00FF00U) | ((colour & 0xFFU) << 16) | ((colour >> 16) & 0xFFU);
}

bool TrackCountChanged();

} // namespace orvik
