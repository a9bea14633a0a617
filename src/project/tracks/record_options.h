#pragma once

#include "core/project_store.h"
#include "platform/reaper/types.h"

#include <optional>
#include <set>

// While the host records, a fixed set of options is on: the project's length limit is off, the
// guide track sounds, and perhaps a hardware output of the master is muted. Our own transport
// handlers switch them back when the user stops. Interface thread only.

namespace orvik {

/// The identities of every item of a project when a recording last started there; nothing until
/// one started since the project was opened. Handles would not do: an undo may give the same
/// items new ones.
inline OrvikSetProj<std::optional<std::set<reaper::Guid>>> g_ItemsAtRecordStart;

/// While true the command hook hands the transport commands to the handlers below, which lower
/// it while they run the host's own command.
inline bool g_TransportInterception = true;

/// Once per recording, when the main timer sees it begin.
void OnRecordingStarted();

void HandlePlayCommand();
void HandleStopCommand();
void HandleStopAndDeleteCommand();

/// Stops, and switches the options back.
void StopAndUndoRecordOptions();

/// The first track whose name holds "guide", in any case.
void SetGuideTrackMute(bool mute);

/// Of the master's hardware output with that number, counted from 1.
void SetMasterHardwareOutputMute(int number, bool mute);

/// Switches the option that a recording start turns on the other way.
void FlipRecordTimeOption();

/// Unmutes, on every armed track that does not record in place, the items that overlap its first
/// selected item or one another from there.
void UnmuteOverlapsOfArmedTracks();

} // namespace orvik
