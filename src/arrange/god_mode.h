#pragma once

// God Mode lasts while the user holds a key of its action. Meanwhile the arrange view leaves the
// mouse to the host, the razor areas are lifted out of the project and drawn instead, and items
// look otherwise. Interface thread only.

namespace orvik {

/// The action: on until the main timer finds none of its keys held.
void StartGodMode();

/// Main timer, before `ApplyGodModeStep`.
void GodModeReleaseCheck();

/// Main timer: makes or undoes the changes of God Mode when the mode has changed.
void ApplyGodModeStep();

/// Mode 1 clears the bit of the host's "itemicons", mode 0 sets it, others leave it. Returns
/// `mode`.
int SetItemIconsBit(int mode, int bit);

} // namespace orvik
